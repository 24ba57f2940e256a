/*
 * Measures and rasterizes glyphs with SDL_ttf. Both paths go through Open, which keeps one
 * TTF_Font for each face, and AtSize, which sets that font to the size wanted. The size is thus
 * shared state, and neither path may count on what the other left. A face whose file does not open
 * stays in the map with a null font, and gives no advances and empty glyphs.
 */
#include "engine/backend/SdlFonts.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace Ombrisel2 {
namespace {

/// Advances come in whole pixels, so they are measured large.
constexpr float measuringSize = 512;

struct FontFile {
    const char* path;
    long index = 0;
};

FontFile FileOf(Face face) {
    if (face.script == Script::Latin) {
        switch (face.font) {
            case Font::Sans: return {"/usr/share/fonts/opentype/cabin/Cabin-Medium.otf"};
            case Font::Bold: return {"/usr/share/fonts/opentype/cabin/Cabin-Bold.otf"};
            case Font::Serif: return {"/usr/share/fonts/truetype/vollkorn/Vollkorn-Bold.ttf"};
        }
    }
    // The script's numeric value picks the entry, so a change to the order of Script must be
    // matched here.
    constexpr long indexInCollection[] = {0, 0, 2, 3};
    return {face.font == Font::Sans ? "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
                                    : "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
            indexInCollection[static_cast<int>(face.script)]};
}

/// The inked part of a surface of one coverage byte a pixel, whose pen stands at (penX, penY).
GlyphImage Crop(const SDL_Surface& surface, int penX, int penY) {
    const auto coverage = [&](int x, int y) {
        return static_cast<uint8_t*>(surface.pixels)[y * surface.pitch + x];
    };
    // The box starts inside out, so a surface without ink ends with right at 0 and gives an empty
    // glyph.
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverage(x, y) == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left) return {};
    // Rows count down but `top` counts up from the pen: with the pen at (2, 30) and ink from
    // column 3 and row 10, left is 1 and top is 20.
    GlyphImage glyph{Image(right - left, bottom - top), left - penX, penY - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) glyph.image.At(x - left, y - top).fill(coverage(x, y));
    }
    return glyph;
}

}  // namespace

SdlFonts::SdlFonts() {
    TTF_Init();
}

SdlFonts::~SdlFonts() {
    for (const auto& [face, typeface] : typefaces) TTF_CloseFont(typeface.font);
    TTF_Quit();
}

std::optional<float> SdlFonts::Advance(Face face, char32_t code) {
    Typeface& typeface = Open(face);
    // A code that the font lacks is remembered too, as an empty optional, so the font is asked
    // only once.
    const auto [known, isNew] = typeface.advances.try_emplace(code);
    if (isNew && typeface.font && TTF_GlyphIsProvided32(typeface.font, code)) {
        int advance = 0;
        TTF_GlyphMetrics32(typeface.AtSize(measuringSize), code, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        known->second = static_cast<float>(advance) / measuringSize;
    }
    return known->second;
}

GlyphImage SdlFonts::Rasterize(Face face, char32_t code, float pixelSize) {
    TTF_Font* font = Open(face).AtSize(pixelSize);
    SDL_Surface* surface =
        font ? TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}) : nullptr;
    if (!surface) return {};
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    // The surface is a whole line, pushed right or down when the glyph would stick out of it.
    GlyphImage glyph = Crop(*surface, std::max(-left, 0), std::max(TTF_FontAscent(font), top));
    SDL_FreeSurface(surface);
    return glyph;
}

TTF_Font* SdlFonts::Typeface::AtSize(float size) {
    // Points are whole numbers, so a quarter of the usual resolution gives quarter pixels.
    constexpr unsigned dotsPerInch = 72 / 4;
    // At 18 dots an inch, four points make one pixel: 20.3 pixels become 81 points, which is 20.25
    // pixels. The size is set again only when it differs from the last one asked for.
    if (font && std::exchange(pixelSize, size) != size) {
        TTF_SetFontSizeDPI(font, static_cast<int>(std::lround(size * 4)), dotsPerInch, dotsPerInch);
    }
    return font;
}

SdlFonts::Typeface& SdlFonts::Open(Face face) {
    const auto [typeface, isNew] = typefaces.try_emplace(face);
    // The entry stays even when opening fails, so a missing file is tried and logged once.
    if (isNew) {
        const FontFile file = FileOf(face);
        TTF_Font* font = typeface->second.font = TTF_OpenFontIndex(file.path, 16, file.index);
        if (font) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        } else {
            Log::Error("Cannot open the font {}", file.path);
        }
    }
    return typeface->second;
}

}  // namespace Ombrisel2
