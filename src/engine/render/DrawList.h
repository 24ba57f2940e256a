#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/text/FontSource.h"

namespace Ombrisel2 {

struct SpriteInfo;

/// A character at a size in units, thickened by `outline` units all round.
struct GlyphShape {
    Face face;
    char32_t code = 0;
    float size = 0;
    float outline = 0;

    bool operator==(const GlyphShape&) const = default;
};

/// A piece of a sprite, or one glyph when `sprite` is null.
struct Quad {
    const SpriteInfo* sprite = nullptr;
    /// In the sheet's pixels.
    Rect source;
    GlyphShape glyph;
    /// Takes the unit square of a sprite, or the space around a glyph's pen, to the world.
    Affine place;
    Color color;
    bool additive = false;
    Rect clip;

    bool operator==(const Quad&) const = default;
};

/// What is done to the finished picture.
struct ScreenEffects {
    /// The side of a block of pixels, counted at three pixels to the unit; 1 is none.
    int pixelize = 1;
    Color tint;

    bool operator==(const ScreenEffects&) const = default;
};

/// All that one frame shows, back to front. Equal lists give equal pictures.
struct DrawList {
    std::vector<Quad> quads;
    ScreenEffects effects;

    bool operator==(const DrawList&) const = default;
};

/// Whether `next` would look no different from `shown` at this many pixels to the unit: the same quads, none
/// moved by more than a fraction of a pixel, and no colour changed by more than a step or two of its 256.
/// Showing `next` at once then gains nothing, and slow motion is shown once it has moved far enough.
bool LooksAlike(const DrawList& next, const DrawList& shown, float pixelsPerUnit);

}  // namespace Ombrisel2
