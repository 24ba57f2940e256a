/*
 * Queues input events and turns them into the state that the game polls during a frame.
 * `BeginFrame` clears the flags that last one frame, then applies events in order until `Apply`
 * asks to stop; the rest stay queued. Pointer events also drive the router, and typing goes to the
 * focused component while it is live.
 */
#include "engine/input/Input.h"

#include <deque>

#include "engine/base/RunStatic.h"
#include "engine/input/PointerRouter.h"

namespace Ombrisel2::Input {
namespace {

struct State {
    std::deque<InputEvent> queue;
    PointerRouter router;
    Handle<Component> focus;
    Vec2 pointer{0};
    bool pressed = false;
    bool held = false;
    bool released = false;
    Key releasedKey = Key::None;
};

RunStatic<State> state;

TextReceiver* Receiver() {
    return dynamic_cast<TextReceiver*>(Focus());
}

void Press() {
    state->pressed = state->held = true;
    const Handle<Component> typing = Focus();
    const Node* pressed = state->router.Press(state->pointer);
    // A press on the focused component's own node keeps the focus; a press on another node, or on
    // none, ends the typing.
    if (typing && pressed != typing->node()) SetFocus(nullptr);
}

void Release() {
    state->held = false;
    state->released = true;
    state->router.Release(state->pointer);
}

/// True when the event must be the frame's last.
bool Apply(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case PointerDown:
        case PointerMove:
        case PointerUp:
            state->pointer = event.position;
            // Moving comes before releasing, so a release at a new place can still count as a drag
            // and not a click.
            if (state->held) state->router.Move(event.position);
            if (event.type == PointerDown && !state->held) Press();
            if (event.type == PointerUp && state->held) Release();
            return event.type != PointerMove;
        case Wheel: PointerRouter::Wheel(event.position, event.notches); return false;
        case KeyUp:
            // While something takes text, `releasedKey` stays `None`, so polling code does not act
            // on keys meant for typing.
            if (!Receiver()) {
                state->releasedKey = event.key;
            } else if (event.key == Key::Escape) {
                SetFocus(nullptr);
            }
            return true;
        case KeyDown:
        case Text:
        case Composition:
            if (Receiver()) Receiver()->OnTyping(event);
            return false;
    }
    return false;
}

}  // namespace

void Post(InputEvent event) {
    state->queue.push_back(std::move(event));
}

void BeginFrame() {
    state->pressed = state->released = false;
    state->releasedKey = Key::None;
    // The event is popped only after `Apply` returns. A hook may post more meanwhile, as adding to
    // the end of a deque keeps references valid.
    for (bool last = false; !last && !state->queue.empty(); state->queue.pop_front()) {
        last = Apply(state->queue.front());
    }
}

Vec2 Pointer() {
    return state->pointer;
}

bool WasPressed() {
    return state->pressed;
}

bool IsHeld() {
    return state->held;
}

bool WasReleased() {
    return state->released;
}

bool WasKeyReleased(Key key) {
    // Without the first test, asking for `None` would be true in every frame without a release.
    return key != Key::None && state->releasedKey == key;
}

void SetFocus(Component* receiver) {
    if (receiver == state->focus) return;
    auto* previous = dynamic_cast<TextReceiver*>(state->focus.get());
    // The focus changes before the old receiver hears of it, so a hook that clears the focus again
    // after it became null returns at once.
    state->focus = receiver;
    if (previous) previous->OnFocusLost();
}

Component* Focus() {
    return state->focus && state->focus->IsLive() ? state->focus.get() : nullptr;
}

}  // namespace Ombrisel2::Input
