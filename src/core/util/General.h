#pragma once

#include <functional>
#include <span>

#include "core/util/ExMethod.h"

namespace Ombrisel2::General {

/// Gives an integer in [min, max).
using Randomizer = std::function<int(int min, int max)>;

/// The index whose weight takes a roll in [0, sum of the weights); 0 for a roll beyond that.
constexpr int IndexOfRoll(std::span<const int> weights, int roll) {
    for (size_t i = 0; i < weights.size(); ++i) {
        if (roll < weights[i]) return static_cast<int>(i);
        roll -= weights[i];
    }
    return 0;
}

/// Picks an index with the chances that `weights` give.
inline int GetRate(std::span<const int> weights, const Randomizer& randomizer) {
    return IndexOfRoll(weights, randomizer(0, ExMethod::Sum(weights)));
}

}  // namespace Ombrisel2::General
