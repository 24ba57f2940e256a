#pragma once

#include <filesystem>
#include <string_view>

namespace Ombrisel2 {

/// Fills `copy` with links to the built resources' files, but for the one at `left`, so that a test can take
/// a file away or put another in its place without touching the build.
void LinkResourcesWithout(const std::filesystem::path& copy, const std::filesystem::path& left);

/// The same, with the file at `path` given another text.
void LinkResourcesWith(const std::filesystem::path& copy, const std::filesystem::path& path,
                       std::string_view text);

}  // namespace Ombrisel2
