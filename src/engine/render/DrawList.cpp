/*
 * Tells whether a new frame differs visibly from the shown one. Quads are compared in pairs by
 * position in the list, so the same quads in another order count as different. Colour and place
 * have a tolerance; all else must match exactly, the clip included.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace Ombrisel2 {
namespace {

/// Far less than filtering shows, so that motion stays smooth.
constexpr float mostShiftPixels = 0.25f;
constexpr float mostColorChange = 2 / 255.0f;

bool CloseColors(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) <= mostColorChange && std::abs(a.g - b.g) <= mostColorChange &&
           std::abs(a.b - b.b) <= mostColorChange && std::abs(a.a - b.a) <= mostColorChange;
}

/// The corners of a sprite's unit square, or of a glyph's em square, each stay within `shift` units.
bool ClosePlaces(const Quad& a, const Quad& b, float shift) {
    // A glyph's axes are per unit of its em, so their change counts size times over: at size 40, a
    // change of 0.01 moves the far corner by 0.4 units.
    const float reach = a.sprite ? 1 : std::max(a.glyph.size, 1.0f);
    const Vec2 origin = a.place.origin - b.place.origin;
    const Vec2 x = (a.place.x - b.place.x) * reach;
    const Vec2 y = (a.place.y - b.place.y) * reach;
    return std::ranges::all_of(
        std::initializer_list<Vec2>{origin, origin + x, origin + y, origin + x + y},
        [&](Vec2 corner) { return std::abs(corner.x) <= shift && std::abs(corner.y) <= shift; });
}

bool CloseQuads(const Quad& a, const Quad& b, float shift) {
    return a.sprite == b.sprite && a.source == b.source && a.glyph == b.glyph && a.additive == b.additive &&
           a.clip == b.clip && CloseColors(a.color, b.color) && ClosePlaces(a, b, shift);
}

}  // namespace

bool LooksAlike(const DrawList& next, const DrawList& shown, float pixelsPerUnit) {
    if (next.effects != shown.effects || next.quads.size() != shown.quads.size()) return false;
    // The limit is in units: at 2 pixels to the unit, 0.25 pixels are 0.125 units.
    const float shift = mostShiftPixels / pixelsPerUnit;
    return std::ranges::equal(next.quads, shown.quads,
                              [&](const Quad& a, const Quad& b) { return CloseQuads(a, b, shift); });
}

}  // namespace Ombrisel2
