/*
 * Builds and inverts maps of the plane, and finds the bounds of what they map.
 */
#include "engine/base/Math.h"

#include <cmath>
#include <numbers>

namespace Ombrisel2 {

float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sin = std::sin(Radians(degrees));
    const float cos = std::cos(Radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (std::abs(determinant) < 1e-12f) return {Vec2(0), Vec2(0), Vec2(1e6f)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // The origin comes last because it goes through the inverted axes: scale 2 with origin (10, 0)
    // inverts to scale 0.5 with origin (-5, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute axes give the farthest corner directly: half sizes (2, 1) turned by 90 degrees
    // reach (1, 2).
    const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
    const Vec2 center = *this * rect.Center();
    return {center - reach, center + reach};
}

}  // namespace Ombrisel2
