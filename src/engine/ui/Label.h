#pragma once

#include <string>

#include "engine/base/RunStatic.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

namespace Ombrisel2 {

/// Shows a text in its node's box. A text that does not fit even when shrunk, or has a character that no
/// typeface draws, is logged as an error.
class Label : public Widget {
public:
    /// How every label draws Chinese characters; it follows the game's language.
    static inline RunStatic<Script> script{Script::Japanese};

    TextFormat format;
    float outline = 0;
    Color outlineColor{0, 0, 0};
    /// Only so many characters are shown, where they would stand in the whole text; negative for all.
    int visibleCount = -1;

    const std::string& Text() const { return text; }
    /// With colour tags and icon tokens.
    void SetText(std::string markedUp) { Set(std::move(markedUp), true); }
    /// For what the player wrote: no markup, and no complaint about its characters.
    void SetPlainText(std::string plain) { Set(std::move(plain), false); }

    const TextLayout& Layout();
    Vec2 PrintedSize() { return Layout().bounds.Size(); }

    void Bind(Binder& binder) override;
    void Draw(Canvas& canvas) override;

private:
    void Set(std::string newText, bool hasMarkup);
    void ReadStyle(const Binder& binder);

    std::string text;
    bool markup = true;

    /// The layout and what it was made for.
    std::optional<TextLayout> layout;
    TextFormat layoutFormat;
    Vec2 layoutBox{0};
};

}  // namespace Ombrisel2
