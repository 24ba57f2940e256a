#pragma once

#include <algorithm>

#include "engine/base/Random.h"

/// The percent rolls of battle.
namespace Ombrisel2::EffectiveRandom {

/// The true chance behind a shown one: an S that makes small chances smaller and large ones larger.
constexpr float Curve(int percent) {
    const int v = std::clamp(percent, 0, 100);
    const int rest = 100 - v;
    return static_cast<float>(v <= 50 ? 0.02 * v * v + 0.01 * v : 100 - 0.02 * rest * rest + 0.01 * rest);
}

inline bool Rand(int percent) {
    return Random::Range(0.0f, 100.0f) <= Curve(percent);
}

inline bool RandNormal(int percent) {
    return Random::Range(0.0f, 100.0f) <= static_cast<float>(std::clamp(percent, 0, 100));
}

}  // namespace Ombrisel2::EffectiveRandom
