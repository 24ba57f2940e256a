#pragma once

#include <vector>

#include "engine/text/FontSource.h"
#include "engine/text/Markup.h"

namespace Ombrisel2 {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextFormat {
    Font font = Font::Sans;
    /// For the characters that the Latin face lacks.
    Script script = Script::Japanese;
    float fontSize = 13;
    /// It shrinks as far as this to fit its box.
    float minSize = 10;
    float lineHeight = 1.25f;
    Align align = Align::Left;
    VerticalAlign valign = VerticalAlign::Middle;
    bool wrap = false;
    /// It may be higher than its box, and does not shrink for that.
    bool grow = false;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines and set in a box around the origin.
struct TextLayout {
    struct Glyph {
        Symbol symbol;
        Face face;
        /// As a share of the font size.
        float advance = 0;
        Vec2 pen{0};
        bool mayEndLine = false;
        /// A break here also ends a phrase, which in Japanese lies at no space.
        bool endsPhrase = false;
    };

    TextLayout() = default;
    TextLayout(const std::vector<Symbol>& symbols, const TextFormat& format, Vec2 box, FontSource& fonts);

    std::vector<Glyph> glyphs;
    float fontSize = 0;
    /// What the lines cover.
    Rect bounds;
    int lineCount = 0;
    bool overflows = false;
    /// The characters that no face has.
    std::u32string missing;
};

}  // namespace Ombrisel2
