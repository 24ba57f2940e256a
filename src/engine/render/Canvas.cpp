/*
 * Flattens the node tree into a list of quads in painting order. DrawNode gives each node a copy
 * of the canvas with its own alpha, transform and clip, while all copies write to one list.
 * Sprites and glyphs both end in Add, which drops what cannot be seen.
 */
#include "engine/render/Canvas.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {
namespace {

constexpr float leastVisibleAlpha = 1 / 512.0f;

/// Where `part` of `from` lands when `from` is stretched over `to`.
Rect Project(const Rect& part, const Rect& from, const Rect& to) {
    // `from` must have a size on both axes, as it divides.
    const Vec2 ratio = to.Size() / from.Size();
    return {to.min + (part.min - from.min) * ratio, to.min + (part.max - from.min) * ratio};
}

// The edges swap as they change sign, so `min` stays the lower corner.
Rect FlipY(const Rect& rect) {
    return {{rect.min.x, -rect.max.y}, {rect.max.x, -rect.min.y}};
}

/// Whether the quad alone paints every pixel of the screen, so that nothing drawn before it shows.
bool HidesTheScreen(const Quad& quad) {
    const Rect screen = Rect::Centered(screenSize);
    const bool upright = quad.place.x.y == 0 && quad.place.y.x == 0;
    const Rect covered = quad.place.Bounds({Vec2(0), Vec2(1)});
    return quad.sprite && quad.sprite->opaque && !quad.additive && quad.color.a >= 1 && upright &&
           covered.Contains(screen.min) && covered.Contains(screen.max) && quad.clip.Contains(screen.min) &&
           quad.clip.Contains(screen.max);
}

}  // namespace

void Canvas::DrawScene(DrawList& list) {
    list.quads.clear();
    list.effects = {};
    Canvas(list).DrawNode(*Engine::Get().Root());
}

void Canvas::DrawNode(const Node& node) const {
    Canvas inner = *this;
    inner.alpha *= node.alpha;
    // Leaves out the whole subtree, because children multiply their alpha into this one.
    if (inner.alpha < leastVisibleAlpha) return;
    inner.transform = transform * node.LocalTransform();
    for (const auto& component : node.Components()) {
        if (component->IsLive()) component->Draw(inner);
    }
    // Set after the node's own components have drawn, so it cuts only the children. A turned node
    // clips to the upright rectangle around it.
    if (node.clip) inner.clip = clip.Intersect(inner.transform.Bounds(node.Box()));
    for (const Node* child : node.ChildrenInDrawOrder()) inner.DrawNode(*child);
}

void Canvas::DrawSprite(const SpriteInfo& sprite, const Rect& piece, const Rect& target, Color color,
                        bool additive, const Affine& local) {
    // Only the inked part is drawn: with a piece from 0 to 10, ink from 2 to 10 and a target from
    // 0 to 100, the quad covers 20 to 100.
    const Rect inked = piece.Intersect(sprite.ink);
    if (inked.IsEmpty() || target.IsEmpty()) return;
    const Rect shown = Project(inked, piece, target);
    Add({.sprite = &sprite,
         .source = Project(FlipY(inked), FlipY(sprite.ink), sprite.pixels),
         .place = transform * local * Affine::From(shown.min, 0, shown.Size()),
         .color = color,
         .additive = additive},
        {Vec2(0), Vec2(1)});
}

void Canvas::DrawGlyph(const GlyphShape& glyph, Vec2 pen, Color color) {
    // The extent serves only the visibility test in Add.
    Add({.glyph = glyph, .place = transform * Affine{.origin = pen}, .color = color},
        Rect::Centered(Vec2(3 * glyph.size)));
}

void Canvas::Add(Quad quad, const Rect& extent) {
    // Comes before the tests below, so a screen that is still fading in does not clear what lies
    // behind it.
    quad.color.a *= alpha;
    quad.clip = clip;
    if (quad.color.a < leastVisibleAlpha || quad.place.Bounds(extent).Intersect(clip).IsEmpty()) return;
    // A screen that covers the whole picture hides what moves behind it, which then costs no redraw.
    if (HidesTheScreen(quad)) list->quads.clear();
    list->quads.push_back(quad);
}

}  // namespace Ombrisel2
