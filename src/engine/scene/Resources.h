#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The files packaged with the game, by a path without extension such as "Param/GlobalSetting".
namespace Ombrisel2::Resources {

/// The file behind a resource; nothing when there is none, or when the path leads out of the resources.
std::optional<std::filesystem::path> Find(std::string_view path);
std::optional<std::string> Load(std::string_view path);

}  // namespace Ombrisel2::Resources
