#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Platform.h"

/// The platforms that the game runs on here.
namespace Ombrisel2::Desktop {

/// Has large blocks mapped apart from the heap, so that their memory goes back to the system when they are
/// freed. Called first thing in a program.
void KeepMemoryLean();

/// The folder of packaged resources beside the running program.
std::filesystem::path ResourceFolder();
/// Why the game cannot start from that folder, such as "the folder … is missing", or nothing when a build
/// has filled it.
std::optional<std::string> MissingResources();

/// For a player: their data folder, language, clock, sound card and browser.
Platform ForPlayer(std::string_view appName);

/// For tools and tests: silent, with a clock that follows the frames, so that a run repeats exactly.
Platform Headless(std::filesystem::path dataFolder, int64_t seed);

/// From a locale's name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace Ombrisel2::Desktop
