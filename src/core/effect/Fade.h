#pragma once

#include "core/screen/GameBehaviour.h"

namespace Ombrisel2 {

/// The battle scene's own pixel fade, which a job drives a block a frame.
class Fade : public GameBehaviour<Fade> {
public:
    /// A fade out begins at once and stays; a fade in waits for `SetTrigger(true)` and clears up after
    /// itself.
    void StartFade(bool isOut);
    void SetTrigger(bool isOn) { trigger = isOn; }

private:
    static Routine Run(Handle<Node> cover, bool isOut);

    bool trigger = false;
};

}  // namespace Ombrisel2
