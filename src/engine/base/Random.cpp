/*
 * Scrambles a stepping 64-bit state into draws and fits them to ranges; the free functions share
 * one generator, so each draw shifts what later callers get.
 */
#include "engine/base/Random.h"

namespace Ombrisel2 {
namespace {

RandomGenerator shared;

}  // namespace

uint64_t RandomGenerator::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    // An empty range uses up no draw.
    if (max <= min) return min;
    // Widened first, since the span from -2000000000 to 2000000000 overflows an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
    constexpr uint64_t highest = (1 << 24) - 1;  // the most that a float holds exactly
    // Dividing by the highest draw itself is what lets `max` come up.
    return min + (max - min) * (static_cast<float>(Next() & highest) / highest);
}

void Random::InitState(int64_t seed) {
    shared = RandomGenerator(seed);
}

int Random::Range(int min, int max) {
    return shared.Range(min, max);
}

float Random::Range(float min, float max) {
    return shared.Range(min, max);
}

}  // namespace Ombrisel2
