/*
 * Turns a resource name without its extension into a file in the platform's resource folders.
 */
#include "engine/scene/Resources.h"

#include <fmt/format.h>

#include "engine/base/Files.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2::Resources {

std::optional<std::filesystem::path> Find(std::string_view path) {
    // An absolute path would replace the folder when joined to it. Two dots in a row are refused
    // anywhere, even inside a name.
    if (path.starts_with('/') || path.find("..") != path.npos) return std::nullopt;
    for (const std::filesystem::path& folder : Engine::Get().platform.resourceFolders) {
        // The exact name is tried first, and an earlier folder wins with any extension.
        for (const char* extension : {"", ".xml", ".csv", ".qoi", ".png", ".ogg"}) {
            std::filesystem::path file = folder / fmt::format("{}{}", path, extension);
            if (std::error_code error; std::filesystem::is_regular_file(file, error)) return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Load(std::string_view path) {
    const std::optional<std::filesystem::path> file = Find(path);
    return file ? Files::Read(*file) : std::nullopt;
}

}  // namespace Ombrisel2::Resources
