#pragma once

#include "pack/content/Board.h"

namespace Ombrisel2::Pack {

/// Walks a board by the game's rules of movement at every quest level, for every leader and every state of
/// the seals, from the start and from each checkpoint. Throws unless a way in plain sight leads on to the
/// goal from wherever the piece can stand, someone can reach every chest, and no road avoids an unavoidable
/// cell.
void ProveRoutes(const Board& board);

}  // namespace Ombrisel2::Pack
