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

/// A copy kept beside a file by `KeepBeside`.
struct KeptCopy {
    std::filesystem::path file;
    /// The newest copy held these bytes already, and no other was made.
    bool wasThere = false;
};

/// Keeps `bytes` beside `file`, in a new file named after it, `kind` and the first number from 1 that no
/// such file has, as "FILE.KIND-2", so that no earlier copy is ever replaced; when the newest
/// copy holds the same bytes already it is that one. The copy is written whole and synced, with the file's
/// permissions, or else removed and the reason left in `errno`.
std::optional<KeptCopy> KeepBeside(const std::filesystem::path& file, std::string_view kind,
                                   std::string_view bytes);

/// Makes a folder if need be, and tells whether files can be written in it.
bool MakeWritableFolder(const std::filesystem::path& folder);

}  // namespace Ombrisel2::Files
