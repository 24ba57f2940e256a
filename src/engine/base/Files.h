#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Ombrisel2::Files {

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces a file so that a crash at any point leaves the old bytes or the new ones: they go to a
/// temporary file, which is synced and renamed, in a folder that is made if need be. On failure the old file
/// stays, and the reason is logged and left in `errno`.
bool WriteSafely(const std::filesystem::path& file, std::string_view bytes);

/// Makes a folder if need be, and tells whether files can be written in it.
bool MakeWritableFolder(const std::filesystem::path& folder);

}  // namespace Ombrisel2::Files
