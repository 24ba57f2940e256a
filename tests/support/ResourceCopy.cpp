/*
 * Mirrors the built resource folder as real folders holding symbolic links, with one file left out
 * or replaced.
 */
#include "support/ResourceCopy.h"

#include "engine/backend/Desktop.h"
#include "engine/base/Files.h"

namespace Ombrisel2 {

void LinkResourcesWithout(const std::filesystem::path& copy, const std::filesystem::path& left) {
    const std::filesystem::path built = Desktop::ResourceFolder();
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::recursive_directory_iterator(built)) {
        const std::filesystem::path relative = entry.path().lexically_relative(built);
        if (entry.is_directory()) {
            // The iterator yields a folder before its contents, so the parent of each link exists
            // in time.
            std::filesystem::create_directories(copy / relative);
        } else if (relative != left) {
            std::filesystem::create_symlink(entry.path(), copy / relative);
        }
    }
}

void LinkResourcesWith(const std::filesystem::path& copy, const std::filesystem::path& path,
                       std::string_view text) {
    // The link is left out first, so the write finds no link to the built file at that path.
    LinkResourcesWithout(copy, path);
    Files::WriteSafely(copy / path, text);
}

}  // namespace Ombrisel2
