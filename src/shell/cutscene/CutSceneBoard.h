#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// What a cut scene needs of the quest board, which fills it in while it is up and empties it afterwards.
struct CutSceneBoard {
    std::function<bool()> isPieceFlipped;
    /// The leader's piece, which a script's figures may stand in front of or behind.
    std::function<Node*()> piece;
    /// Ends the quest as lost.
    std::function<Routine()> gameOver;

    bool IsUp() const { return static_cast<bool>(gameOver); }
};

inline CutSceneBoard cutSceneBoard;

}  // namespace Ombrisel2
