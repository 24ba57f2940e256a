#pragma once

#include <filesystem>
#include <string_view>

#include "pack/content/Board.h"
#include "pack/content/BoardLegend.h"

namespace Ombrisel2::Pack {

/// Reads a board file: its own legend lines, which are added to `legend`, then `grid` and the drawing.
Board ReadBoard(const std::filesystem::path& file, std::string_view text, BoardLegend legend,
                const BoardQuest& quest, const BoardCatalogue& catalogue);

}  // namespace Ombrisel2::Pack
