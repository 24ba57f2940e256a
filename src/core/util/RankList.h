#pragma once

#include <vector>

namespace Ombrisel2 {

/// One count of a `RankList`.
struct KeyVal {
    int Key = 0;
    int Value = 0;

    bool operator==(const KeyVal&) const = default;
};

/// Counts by key, in the order in which the keys first came.
struct RankList {
    std::vector<KeyVal> list;

    void Add(int key, int value);
    /// The counts sorted by value; equal ones keep their order.
    std::vector<KeyVal> Ranking(bool ascending) const;
};

}  // namespace Ombrisel2
