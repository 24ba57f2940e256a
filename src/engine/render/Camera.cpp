/*
 * Replaces the canvas's effects with the camera's own whenever the camera is drawn.
 */
#include "engine/render/Camera.h"

#include "engine/render/Canvas.h"

namespace Ombrisel2 {

void Camera::Draw(Canvas& canvas) {
    canvas.Effects() = effects;
}

}  // namespace Ombrisel2
