/*
 * Makes smaller and thickened copies of an image, leaving the source as it was.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace Ombrisel2 {

Image Image::Halved() const {
    Image half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* upper = At(0, 2 * y).data();
        const uint8_t* lower = At(0, 2 * y + 1).data();
        uint8_t* out = half.At(0, y).data();
        for (int x = 0; x < half.width; ++x, upper += 8, lower += 8, out += 4) {
            // Adding 2 rounds to the nearest: a sum of 7 gives 2, not 1. An odd last row or column
            // is dropped.
            for (int c = 0; c < 4; ++c) out[c] = (upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4;
        }
    }
    return half;
}

Image Image::Thickened(float radius, int margin) const {
    Image result(width + 2 * margin, height + 2 * margin);
    // Capped at the margin, so that no shifted pixel falls outside the result.
    const int reach = std::min(static_cast<int>(std::ceil(radius)), margin);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The rim of the round pen is soft.
            const float weight = std::min(radius + 1 - std::hypotf(dx, dy), 1.0f);
            // With radius 1.5, a shift of (2, 0) weighs 0.5, and (2, 2) is below zero and skipped.
            for (int y = 0; weight > 0 && y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    Pixel& pixel = result.At(x + margin + dx, y + margin + dy);
                    pixel.fill(std::max(pixel[3], static_cast<uint8_t>(At(x, y)[3] * weight)));
                }
            }
        }
    }
    return result;
}

}  // namespace Ombrisel2
