#pragma once

#include <string>
#include <string_view>

#include "data/save/SaveData.h"

namespace Ombrisel2::SaveFile {

/// What the bytes of a save file, a download or a saved game turn out to be.
enum class Verdict {
    Good,
    /// Readable, but its hash does not match its totals.
    Edited,
    /// A bad checksum, bad JSON, or records that do not fit the tables.
    Unreadable,
};

/// What became of bytes offered as the live save.
struct Adopted {
    Verdict verdict;
    /// Why unreadable bytes are refused, in words for the player.
    std::string reason;

    bool operator==(Verdict other) const { return verdict == other; }
};

/// A save as the bytes of its file: its JSON, scrambled under a fresh seed.
std::string Encode(const SaveData& save);
Verdict Check(std::string_view bytes);
/// Makes good bytes the live save, repaired and unlocked. Any others change nothing; unreadable ones are
/// given with their reason. What the save loses of
/// content that the tables no longer have is logged and, unless `tell` is false because it has been told
/// already, told on standard error, a line each, after `origin`, which names where the bytes come from.
Adopted Adopt(std::string_view bytes, std::string_view origin = "the save", bool tell = true);

}  // namespace Ombrisel2::SaveFile
