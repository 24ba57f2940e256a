#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Ombrisel2 {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// The screen in units. World space has its origin in the middle of it, and y grows upward.
inline constexpr Vec2 screenSize{360, 640};

float Radians(float degrees);

/// Red, green, blue and opacity from 0 to 1; white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle from its least to its greatest corner.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Centered(Vec2 size) { return {size * -0.5f, size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Unite(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 operator*(Vec2 p) const {
        return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y};
    }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    /// A map that flattens the plane has no inverse; every point then goes far off the screen.
    Affine Inverse() const;
    /// The least upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    bool operator==(const Affine&) const = default;
};

}  // namespace Ombrisel2
