/*
 * Writes block size and tint into the canvas's effect settings when drawn, so the components
 * change how the picture is shown and draw nothing themselves.
 */
#include "core/effect/SimplePixelizer.h"

#include <algorithm>

#include "engine/layout/Binder.h"
#include "engine/render/Canvas.h"

namespace Ombrisel2 {
namespace {

constexpr int fullHeight = 1920;

void Tint(Canvas& canvas, Color by) {
    // Multiplied into the present tint, so that a fade and a sepia tone combine instead of the
    // later one replacing the earlier.
    Color& tint = canvas.Effects().tint;
    tint = {tint.r * by.r, tint.g * by.g, tint.b * by.b};
}

}  // namespace

void SimplePixelizer::Bind(Binder& binder) {
    binder.Read(pixelize, "pixelize", Range{1, 256});
    binder.Read(fixedHeight, "fixedHeight", Range{1, 4096});
    READ_FIELDS(binder, useFixedResolution, color);
}

void SimplePixelizer::Draw(Canvas& canvas) {
    // For 640 rows, 1920 / 640 gives blocks of 3.
    canvas.Effects().pixelize = useFixedResolution ? fullHeight / std::max(fixedHeight, 1) : pixelize;
    Tint(canvas, color);
}

void PostEffect::Bind(Binder& binder) {
    READ_FIELDS(binder, sepia);
}

void PostEffect::Draw(Canvas& canvas) {
    Tint(canvas, sepia);
}

}  // namespace Ombrisel2
