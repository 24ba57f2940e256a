#pragma once

#include <string>

#include "engine/base/Math.h"

namespace Ombrisel2 {

/// The keys that the game knows. Escape is the phone's back key.
enum class Key { Backspace = 8, Enter = 13, Escape = 27, None = 0xFFFF };

/// Something that the player did.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition };

    Type type;
    /// In world space, for the pointer and the wheel.
    Vec2 position{0};
    float notches = 0;
    Key key = Key::None;
    /// What was typed, or what the input method is still composing.
    std::string text;
};

class Component;

/// What takes the keyboard while the player types.
class TextReceiver {
public:
    virtual void OnTyping(const InputEvent& event) = 0;
    /// The player pressed somewhere else, or the back key.
    virtual void OnFocusLost() = 0;

protected:
    ~TextReceiver() = default;
};

/// The one pointer and the keys, as they stand in this frame.
namespace Input {

/// Events wait for the next frame. A frame takes them up to and including one press or release, so code
/// that polls sees both halves of even the quickest tap.
void Post(InputEvent event);
/// Only the engine calls it.
void BeginFrame();

/// In world space.
Vec2 Pointer();
bool WasPressed();
bool IsHeld();
bool WasReleased();
bool WasKeyReleased(Key key);

/// Gives the keyboard to a component that is a `TextReceiver`, or takes it back with null.
void SetFocus(Component* receiver);
Component* Focus();

}  // namespace Input
}  // namespace Ombrisel2
