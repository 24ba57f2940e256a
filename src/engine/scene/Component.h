#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"

namespace Ombrisel2 {

class Binder;
class Canvas;
class Node;

/// One behaviour of a node. It is live while it is enabled and its node is active in the scene; only then
/// do its frame, drawing and pointer hooks run. Its routines run, live or not, until it is destroyed.
class Component : public Object {
public:
    Node* node() const { return owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    bool IsLive() const { return live; }
    /// True from its destruction hook on, for the moment until it is freed.
    bool IsRetired() const { return retired; }

    /// Takes the routine's first step at once.
    Handle<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Reads its attributes and finds its widgets, when it is made from a template. Nothing else: the
    /// build binds every template without running it.
    virtual void Bind(Binder&) {}
    /// At creation, once the whole template is bound; parents before children, active or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// At the start of its first live frame. One that never waits ends with `return {};`.
    virtual Routine Start() { return {}; }
    /// Every frame after `Start`. Overrides do not call this one, which takes it off the list.
    virtual void Update() { wantsUpdate = false; }
    /// The same, after the frame's routines: for tweens and animations.
    virtual void Animate() { wantsAnimate = false; }
    virtual void Draw(Canvas&) {}
    /// At the end of the frame of its destruction, while everything destroyed with it can still be reached.
    virtual void OnDestroy() {}

    /// A press on its node's collider began or ended.
    virtual void OnPress(bool /*isDown*/) {}
    /// The press ended on the collider, and nothing took it as a drag.
    virtual void OnClick() {}
    /// Offered to the pressed node and then to its ancestors; whoever gives true gets the rest of the drag.
    virtual bool OnDrag(Vec2 /*worldDelta*/) { return false; }
    virtual void OnDragEnd() {}
    /// Offered in the same way from the node under the pointer; positive is away from the player.
    virtual bool OnWheel(float /*notches*/) { return false; }

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class Node;

    void RefreshLive();

    Node* owner = nullptr;
    bool enabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    bool listed = false;  // in the engine's lists of components to start or to run
    bool wantsUpdate = true;
    bool wantsAnimate = true;
    bool retired = false;
};

}  // namespace Ombrisel2
