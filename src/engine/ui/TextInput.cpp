/*
 * Collects typed text as code points and shows it through a label. Finished text goes through
 * SetValue, while text still being composed is kept apart and only joined to the value for
 * display. Show runs on each update, which also drives the caret.
 */
#include "engine/ui/TextInput.h"

#include "engine/base/Time.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

std::string TextInput::Value() const {
    return EncodeUtf8(value);
}

void TextInput::SetValue(std::string_view text) {
    value = DecodeUtf8(text);
    std::erase_if(value, [](char32_t code) { return code < U' ' || (code >= 0x7F && code < 0xA0); });
    // Code points are counted here, not bytes, so the cut cannot split a character.
    if (std::cmp_greater(value.size(), maxLength)) value.resize(maxLength);
    Show();
}

void TextInput::Bind(Binder& binder) {
    binder.Read(maxLength, "maxLength", Range{1, 256});
    BIND_FIELDS(binder, label);
}

void TextInput::OnDisable() {
    if (!Input::Focus()) Input::SetFocus(nullptr);
}

void TextInput::OnTyping(const InputEvent& event) {
    if (event.type == InputEvent::Type::Composition) {
        composition = event.text;
        return;
    }
    if (event.type == InputEvent::Type::Text) {
        composition.clear();
        SetValue(Value() + event.text);
    } else if (!composition.empty()) {
        return;  // the input method has the keys
    } else if (event.key == Key::Enter) {
        // Leaves without onChange, as the value is the same; onSubmit belongs to OnFocusLost.
        return Input::SetFocus(nullptr);
    } else if (event.key == Key::Backspace && !value.empty()) {
        value.pop_back();
    }
    if (onChange) onChange();
}

void TextInput::OnFocusLost() {
    // Unfinished composition is dropped and never becomes part of the value.
    composition.clear();
    if (onSubmit && !IsRetired()) onSubmit();
}

void TextInput::Show() {
    if (!IsFocused()) {
        label->visibleCount = -1;
        return label->SetPlainText(Value());
    }
    // The caret blinks by being left out, so that the text does not shift.
    const std::u32string shown = (value + DecodeUtf8(composition)).substr(0, maxLength);
    label->SetPlainText(EncodeUtf8(shown) + "|");
    const bool caret = Time::Frame() % Time::framesPerSecond < Time::framesPerSecond / 2;
    // For "abc" the label holds "abc|", and a count of 3 hides just the bar.
    label->visibleCount = caret ? -1 : static_cast<int>(shown.size());
}

}  // namespace Ombrisel2
