#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Ombrisel2 {

/// The nearest value that an int can hold.
constexpr int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int64_t a, int64_t b) {
    return Saturate(a + b);
}

/// Cuts toward zero like a cast, but is defined for every float.
inline int Truncate(float value) {
    constexpr float beyondInt = 4e9f;
    return std::isnan(value) ? 0 : Saturate(static_cast<int64_t>(std::clamp(value, -beyondInt, beyondInt)));
}

}  // namespace Ombrisel2
