#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// What a component draws on, in the space of its node. Whatever cannot be seen is left out.
class Canvas {
public:
    /// Replaces `list` by the picture of the running scene.
    static void DrawScene(DrawList& list);

    /// Draws the part `piece` of a sprite's frame over `target`; `local` may move the target further.
    void DrawSprite(const SpriteInfo& sprite, const Rect& piece, const Rect& target, Color color,
                    bool additive = false, const Affine& local = {});
    void DrawGlyph(const GlyphShape& glyph, Vec2 pen, Color color);

    const Affine& Transform() const { return transform; }
    ScreenEffects& Effects() { return list->effects; }

private:
    explicit Canvas(DrawList& list) : list(&list) {}

    void DrawNode(const Node& node) const;
    void Add(Quad quad, const Rect& extent);

    DrawList* list;
    Affine transform;
    float alpha = 1;
    Rect clip = Rect::Centered(screenSize);
};

}  // namespace Ombrisel2
