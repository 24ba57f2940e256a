/*
 * Derives `live` from the component's own flags and its node's state, and passes routines on to
 * the engine's scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"

namespace Ombrisel2 {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    RefreshLive();
}

Handle<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (retired) return nullptr;
    return Engine::Get().scheduler.Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    Engine::Get().scheduler.StopAll(this);
}

void Component::RefreshLive() {
    const bool now = awake && enabled && !retired && owner->IsActiveInScene();
    // The new state is stored before a hook runs, so a hook that toggles `enabled` is compared
    // against it.
    if (std::exchange(live, now) == now) return;
    if (!now) return OnDisable();
    Engine::Get().Enlist(this);
    OnEnable();
}

}  // namespace Ombrisel2
