#pragma once

#include "engine/scene/Node.h"

/// Stock routines, which work as jobs and under the engine's scheduler alike.
namespace Ombrisel2::JobMethod {

/// The name of every job that loads a table.
inline constexpr char loadKey[] = "loading";

/// Waits in game time, and for one step at least.
inline Routine WaitTime(float time) {
    return WaitForSeconds(time);
}

/// Starts a tween group on `target` and below it, and waits until none of it plays or `target` is gone.
Routine PlayWaitTween(Handle<Node> target, int group);

/// Downloads a text and hands it to `func`. A failure is logged, and `func` is not called.
Routine WWWGetText(std::string url, std::function<void(std::string)> func);

/// Waits one step, and then until no loading job remains.
Routine LoadWait();

}  // namespace Ombrisel2::JobMethod
