#pragma once

#include <compare>
#include <optional>

#include "engine/render/Image.h"

namespace Ombrisel2 {

enum class Font : uint8_t { Sans, Bold, Serif };

/// Japanese and the two Chinese scripts draw many of the same characters differently.
enum class Script : uint8_t { Latin, Japanese, SimplifiedChinese, TraditionalChinese };

struct Face {
    Font font = Font::Sans;
    Script script = Script::Latin;

    auto operator<=>(const Face&) const = default;
};

/// A white glyph, whose top left corner lies `left` pixels right of the pen and `top` above it.
struct GlyphImage {
    Image image;
    int left = 0, top = 0;
};

/// The typefaces. Measuring does not depend on the window, so text breaks alike at every size.
class FontSource {
public:
    virtual ~FontSource() = default;

    /// How far the pen moves, as a share of the font size; nothing when the face lacks the character.
    virtual std::optional<float> Advance(Face face, char32_t code) = 0;
    virtual GlyphImage Rasterize(Face face, char32_t code, float pixelSize) = 0;
};

}  // namespace Ombrisel2
