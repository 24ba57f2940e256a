#pragma once

#include <cstdint>

namespace Ombrisel2 {

/// A small generator (SplitMix64) whose draws are the same on every platform, and unrelated for
/// neighbouring seeds.
class RandomGenerator {
public:
    explicit RandomGenerator(int64_t seed = 0) : state(static_cast<uint64_t>(seed)) {}

    /// An integer in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// A float in [min, max], both ends included.
    float Range(float min, float max);

private:
    uint64_t Next();

    uint64_t state;
};

/// The generator that the game's rules draw from. Pure decoration, such as particles, keeps its own.
namespace Random {

void InitState(int64_t seed);
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Random
}  // namespace Ombrisel2
