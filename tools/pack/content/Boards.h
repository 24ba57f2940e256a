#pragma once

#include <filesystem>

#include "pack/content/Content.h"

namespace Ombrisel2::Pack {

/// Compiles the board of every quest, `<board id>.txt` in `folder`, to its two files in `content.files`. The
/// quest and panel tables must have been read.
void CompileBoards(const std::filesystem::path& folder, Content& content);

}  // namespace Ombrisel2::Pack
