#pragma once

#include <string_view>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Widget.h"

namespace Ombrisel2 {

/// Shows one sprite of the atlas.
class Sprite : public Widget {
public:
    /// `Natural` is the drawing's own size around its origin. A nine-slice sprite fills its box in any other.
    enum class Fit { Natural, Contain, Stretch, Tile };

    const SpriteInfo* image = nullptr;
    Fit fit = Fit::Natural;
    /// The point of the drawing that a `Natural` sprite puts on its node.
    Vec2 pivot{0};
    /// The share of the width that is shown, from the left.
    float fill = 1;
    /// How far a tiled sprite is scrolled, in tiles.
    Vec2 scroll{0};
    bool additive = false;

    /// An empty name shows nothing, and so does an unknown one, which is logged.
    void SetImage(std::string_view name);
    std::string_view ImageName() const { return image ? std::string_view(image->name) : ""; }

    void Bind(Binder& binder) override;
    void Draw(Canvas& canvas) override;

private:
    Rect Target() const;
    void DrawSliced(Canvas& canvas, Rect box) const;
    void DrawTiled(Canvas& canvas, const Rect& box) const;
};

}  // namespace Ombrisel2
