/*
 * Small helpers for bits, sums and random order, where `Shuffle` rests on `ShuffleIndex` by
 * shuffling positions instead of the elements.
 */
#pragma once

#include <bit>
#include <cassert>
#include <numeric>
#include <ranges>
#include <span>
#include <vector>

#include "engine/base/Random.h"

namespace Ombrisel2::ExMethod {

constexpr int BitCount(int bits) {
    // `std::popcount` takes only unsigned types; a negative number counts its sign bits, so -1
    // gives 32.
    return std::popcount(static_cast<unsigned>(bits));
}

/// Wraps at 32 bits.
constexpr int Sum(std::span<const int> values) {
    unsigned sum = 0;
    // Signed overflow would be undefined, whereas unsigned sums wrap.
    for (const int value : values) sum += static_cast<unsigned>(value);
    return static_cast<int>(sum);
}

/// Shuffles in place; every order is equally likely.
inline void ShuffleIndex(std::span<int> values) {
    const int count = static_cast<int>(values.size());
    // The range starts at `i`, so an entry may stay where it is; starting at 0 would make some
    // orders likelier than others. An empty span gives a count of 0 and no pass.
    for (int i = 0; i < count - 1; ++i) std::swap(values[i], values[Random::Range(i, count)]);
}

/// A shuffled copy.
template <std::ranges::random_access_range Range>
auto Shuffle(const Range& values) {
    std::vector<int> order(std::ranges::size(values));
    std::iota(order.begin(), order.end(), 0);
    ShuffleIndex(order);

    std::vector<std::ranges::range_value_t<Range>> shuffled;
    shuffled.reserve(order.size());
    // Values a, b, c with the order 2, 0, 1 give c, a, b.
    for (const int index : order) shuffled.push_back(values[index]);
    return shuffled;
}

/// One of at least one element, each equally likely.
template <std::ranges::random_access_range Range>
auto RandomChoise(const Range& values) {
    assert(!std::ranges::empty(values));
    return values[Random::Range(0, static_cast<int>(std::ranges::size(values)))];
}

}  // namespace Ombrisel2::ExMethod
