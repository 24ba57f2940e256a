#pragma once

#include "core/screen/GameBehaviour.h"

namespace Ombrisel2 {

/// Runs the game at three times its speed while the player holds the screen, where the flows allow it.
/// In a scene without one, fast-forward counts as suspended.
class PressFF : public GameBehaviour<PressFF> {
public:
    static bool Pause() { return !instance() || instance()->pause; }
    /// Either value first drops the game back to its usual speed.
    static void SetPause(bool pause);
    static float CurrentSpeed();

    void Update() override;
    void OnDestroy() override;

private:
    void SetFast(bool fast);

    float pressTime = 0;
    bool playTimeScale = false;
    bool pause = true;
};

}  // namespace Ombrisel2
