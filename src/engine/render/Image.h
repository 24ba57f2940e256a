#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Ombrisel2 {

/// Pixels in rows from the top: red, green and blue already multiplied by the alpha that follows them.
struct Image {
    using Pixel = std::array<uint8_t, 4>;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Half as wide and high, each pixel the mean of four.
    Image Halved() const;
    /// A white shape grown by `radius` pixels all round, inside `margin` more pixels on every side.
    Image Thickened(float radius, int margin) const;
};

}  // namespace Ombrisel2
