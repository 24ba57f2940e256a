#pragma once

#include <map>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/text/FontSource.h"

namespace Ombrisel2 {

/// The system's Cabin, Vollkorn and Noto Sans CJK, each opened when it is first needed.
class SdlFonts : public FontSource {
public:
    SdlFonts();
    ~SdlFonts() override;

    std::optional<float> Advance(Face face, char32_t code) override;
    GlyphImage Rasterize(Face face, char32_t code, float pixelSize) override;

private:
    struct Typeface {
        TTF_Font* font = nullptr;
        float pixelSize = 0;
        std::unordered_map<char32_t, std::optional<float>> advances;

        /// Null when the file could not be opened.
        TTF_Font* AtSize(float size);
    };

    Typeface& Open(Face face);

    std::map<Face, Typeface> typefaces;
};

}  // namespace Ombrisel2
