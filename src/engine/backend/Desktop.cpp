#include "engine/backend/Desktop.h"

#include <cstdlib>
#include <random>

#include <SDL.h>
#include <malloc.h>

#include "engine/backend/CurlHttpClient.h"
#include "engine/backend/OpenAlDevice.h"
#include "engine/backend/SdlFonts.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Ombrisel2::Desktop {
namespace {

/// The first of the environment variables that is set and not empty.
std::string Environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

std::filesystem::path DataHome() {
    const std::filesystem::path chosen = Environment({"XDG_DATA_HOME"});
    return chosen.is_absolute() ? chosen : std::filesystem::path(Environment({"HOME"})) / ".local/share";
}

/// SDL hands the address to the desktop's opener as one argument; no shell sees it.
void OpenUrl(const std::string& url) {
    if (url.starts_with('-') || SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {}", url);
}

Platform Common() {
    Platform platform;
    platform.resourceFolders = {ResourceFolder()};
    platform.fonts = std::make_shared<SdlFonts>();
    platform.http = std::make_shared<CurlHttpClient>();
    return platform;
}

}  // namespace

void KeepMemoryLean() {
#ifdef __GLIBC__
    // Left to itself, the allocator raises this threshold to the largest block yet freed; then the graphics
    // driver's textures and the decoded pictures come from the heap, which cannot shrink past the newest of
    // them, and every battle leaves the game larger.
    constexpr int ownMappingFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
#endif
}

std::filesystem::path ResourceFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "resources";
}

std::optional<std::string> MissingResources() {
    // The styles are read first of all, and every build writes them.
    const std::filesystem::path folder = ResourceFolder();
    const std::filesystem::path styles = folder / "Styles.xml";
    std::error_code error;
    if (std::filesystem::is_regular_file(styles, error)) return std::nullopt;
    if (!std::filesystem::is_directory(folder, error)) return "the folder " + folder.string() + " is missing";
    return "the resource " + styles.string() + " is missing";
}

Platform ForPlayer(std::string_view appName) {
    Platform platform = Common();
    platform.dataFolder = DataHome() / appName;
    platform.systemLanguage = LanguageOfLocale(Environment({"LC_ALL", "LC_MESSAGES", "LANG"}));
    platform.seed = std::random_device()();
    platform.openUrl = OpenUrl;
    platform.audio = std::make_shared<OpenAlDevice>();
    return platform;
}

Platform Headless(std::filesystem::path dataFolder, int64_t seed) {
    using namespace std::chrono;
    Platform platform = Common();
    platform.dataFolder = std::move(dataFolder);
    platform.seed = seed;
    platform.clock = [] {
        return sys_days(2025y / January / 1) +
               duration_cast<system_clock::duration>(duration<double>(Time::RealNow()));
    };
    return platform;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    if (locale.starts_with("ja")) return SystemLanguage::Japanese;
    for (const char* name : {"zh_CN", "zh_SG"}) {
        if (locale.starts_with(name)) return SystemLanguage::ChineseSimplified;
    }
    for (const char* name : {"zh_TW", "zh_HK", "zh_MO"}) {
        if (locale.starts_with(name)) return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Other;
}

}  // namespace Ombrisel2::Desktop
