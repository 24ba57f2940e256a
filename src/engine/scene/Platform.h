#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/net/HttpClient.h"

namespace Ombrisel2 {

class FontSource;

enum class SystemLanguage { Japanese, ChineseSimplified, ChineseTraditional, Other };

/// All that the game knows of the world outside. It is handed in, so that a seed and a list of inputs
/// replay exactly.
struct Platform {
    /// Searched in order for each packaged resource.
    std::vector<std::filesystem::path> resourceFolders;
    /// Where the save and the preferences live.
    std::filesystem::path dataFolder;
    /// When given, a plain table in this folder goes before the built one of its name.
    std::filesystem::path tableFolder;
    SystemLanguage systemLanguage = SystemLanguage::Other;
    int64_t seed = 0;
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};
    std::shared_ptr<FontSource> fonts;
    std::shared_ptr<AudioDevice> audio = std::make_shared<SilentAudioDevice>();
    std::shared_ptr<HttpClient> http = std::make_shared<OfflineHttpClient>();
};

}  // namespace Ombrisel2
