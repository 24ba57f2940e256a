/*
 * Draws an atlas picture in one of three ways, chosen in Draw: repeated as tiles, stretched as a
 * nine-slice, or as a single quad whose place comes from Target. Bind settles the fit and, for a
 * natural sprite without a given size, the node's size. The helpers rely on Draw having checked
 * that there is an image.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/render/Canvas.h"

namespace Ombrisel2 {
namespace {

Rect LeftShare(Rect rect, float share) {
    rect.max.x = rect.min.x + rect.Size().x * std::clamp(share, 0.0f, 1.0f);
    return rect;
}

}  // namespace

void Sprite::SetImage(std::string_view name) {
    if (name == ImageName()) return;
    image = SpriteAtlas::Find(name);
    // A sprite whose row was left out as damaged has been told already.
    if (!image && !name.empty() && !SpriteAtlas::IsDamaged(name))
        Log::Error("Not found sprite {} for {}", name, node()->Path());
}

void Sprite::Bind(Binder& binder) {
    READ_FIELDS(binder, image, color, additive);
    binder.Read(pivot, "pivot", Bounds::place);
    binder.Read(fill, "fill", Bounds::share);
    // A given box or size only changes the default fit; the attribute read below can still replace
    // it.
    const bool sized = binder.element.Take("box") || binder.element.Take("size");
    fit = sized ? Fit::Contain : Fit::Natural;
    binder.Read(fit, "fit", {"natural", "contain", "stretch", "tile"});
    // The largest box holds at most 128 of these a side, each drawn every frame.
    constexpr float leastTile = 32;
    if (fit == Fit::Tile && image && glm::any(glm::lessThan(image->frame.Size(), Vec2(leastTile)))) {
        binder.Fail(fmt::format("an image that is tiled needs at least {} units a side", leastTile));
    }
    if (!sized && fit == Fit::Natural && image) node()->size = image->frame.Size();
}

void Sprite::Draw(Canvas& canvas) {
    if (!image) return;
    if (fit == Fit::Tile) return DrawTiled(canvas, node()->Box());
    // The box is narrowed before it is sliced, so at a fill of 0.5 a box 200 wide shows a complete
    // frame 100 wide, right border included.
    if (fit != Fit::Natural && image->IsSliced()) return DrawSliced(canvas, LeftShare(node()->Box(), fill));
    // Source and target lose the same share, so the picture is cut off and not squashed.
    canvas.DrawSprite(*image, LeftShare(image->frame, fill), LeftShare(Target(), fill), color, additive);
}

Rect Sprite::Target() const {
    if (fit == Fit::Natural) return {image->frame.min - pivot, image->frame.max - pivot};
    if (fit == Fit::Stretch) return node()->Box();
    const Vec2 ratio = node()->size / image->frame.Size();
    // The smaller ratio keeps the whole picture inside: 100 by 50 in a box of 200 by 200 is
    // doubled to 200 by 100.
    return Rect::Centered(image->frame.Size() * std::min(ratio.x, ratio.y));
}

void Sprite::DrawSliced(Canvas& canvas, Rect box) const {
    // The borders are stored in the order min x, max y, max x, min y.
    const Vec2 low(image->slice[0], image->slice[3]);
    const Vec2 high(image->slice[2], image->slice[1]);
    // Borders that don't fit are squeezed.
    const Vec2 squeeze = glm::min(box.Size() / glm::max(low + high, 0.001f), 1.0f);
    const Rect& frame = image->frame;
    const Vec2 from[] = {frame.min, frame.min + low, frame.max - high, frame.max};
    // Two borders of 20 in a box 30 wide are squeezed by 0.75 to 15 each, which leaves the middle
    // column no width.
    const Vec2 to[] = {box.min, box.min + low * squeeze, box.max - high * squeeze, box.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            canvas.DrawSprite(*image, cell(from), cell(to), color, additive);
        }
    }
}

void Sprite::DrawTiled(Canvas& canvas, const Rect& box) const {
    const Vec2 tile = image->frame.Size();
    // The fraction puts the start less than one tile before the box, for negative scrolls too.
    // With tiles of 64 and a scroll of 0.25 it lies 16 before, so a box 128 wide takes three
    // columns.
    const Vec2 start = box.min - glm::fract(scroll) * tile;
    const Vec2 count = glm::ceil((box.max - start) / tile);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 corner = start + tile * Vec2(x, y);
            const Rect shown = box.Intersect({corner, corner + tile});
            // Carries the visible part of a tile back into the atlas frame, so tiles at the edges
            // are cut and not scaled.
            const Vec2 shift = image->frame.min - corner;
            canvas.DrawSprite(*image, {shown.min + shift, shown.max + shift}, shown, color, additive);
        }
    }
}

}  // namespace Ombrisel2
