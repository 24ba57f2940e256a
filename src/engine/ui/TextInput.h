#pragma once

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace Ombrisel2 {

/// A line of the player's own text, shown by its descendant "label". A tap on its node gives it the
/// keyboard, input method included, until Enter, the back key or a press elsewhere.
class TextInput : public Component, public TextReceiver {
public:
    /// In characters.
    int maxLength = 16;
    /// After each edit by the player, and when the editing ends.
    std::function<void()> onChange;
    std::function<void()> onSubmit;

    std::string Value() const;
    /// Drops control characters and whatever is beyond the longest length.
    void SetValue(std::string_view text);
    bool IsFocused() const { return Input::Focus() == this; }

    void Bind(Binder& binder) override;
    void Update() override { Show(); }
    void OnDisable() override;
    void OnClick() override { Input::SetFocus(this); }
    void OnTyping(const InputEvent& event) override;
    void OnFocusLost() override;

private:
    void Show();

    Handle<Label> label;
    std::u32string value;
    std::string composition;
};

}  // namespace Ombrisel2
