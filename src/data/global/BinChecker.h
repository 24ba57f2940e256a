#pragma once

#include "engine/scene/Component.h"

namespace Ombrisel2 {

/// Ends the game when a save or a table cannot be read, and sees to it that nothing is written on the way.
class BinChecker : public Component {
public:
    /// Shows the notice and quits: at once, or after a moment in which to read it. Works in any scene.
    static void GameOver(bool immediate = false);

private:
    static Routine GameOverEnum(bool immediate);
};

}  // namespace Ombrisel2
