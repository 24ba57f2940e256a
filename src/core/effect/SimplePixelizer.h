#pragma once

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// While enabled, coarsens and tints the whole picture.
class SimplePixelizer : public Component {
public:
    /// The side of a block, in the pixels of a phone that is 1920 high.
    int pixelize = 8;
    /// Reduces the picture to `fixedHeight` rows instead.
    bool useFixedResolution = false;
    int fixedHeight = 640;
    Color color;

    void Bind(Binder& binder) override;
    void Draw(Canvas& canvas) override;
};

/// While enabled, gives the whole picture the tone of an old photograph.
class PostEffect : public Component {
public:
    void Bind(Binder& binder) override;
    void Draw(Canvas& canvas) override;

private:
    Color sepia = Color::FromRgb(0xFFE0B0);
};

}  // namespace Ombrisel2
