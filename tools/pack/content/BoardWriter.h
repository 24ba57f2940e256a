#pragma once

#include <string>

#include "pack/content/Board.h"

namespace Ombrisel2::Pack {

/// The file "QuestMapNNNN": one row of 900 cells, with scenery two or three cells deep around the drawing.
std::string QuestMapCsv(const Board& board);

/// The file "QuestNNNN": what each name of the quest map means, level by level.
std::string BoardLayoutCsv(const Board& board);

}  // namespace Ombrisel2::Pack
