#pragma once

#include <algorithm>
#include <ranges>

namespace Ombrisel2 {

/// The first element for which `test` holds, or null.
template <class Range, class Test>
auto* FindIf(Range& range, Test test) {
    const auto found = std::ranges::find_if(range, test);
    return found == std::ranges::end(range) ? nullptr : &*found;
}

/// The first element whose `member` equals `value`, or null: `FindBy(items, &Item::id, 5)`.
template <class Range, class Member, class Value>
auto* FindBy(Range& range, Member member, const Value& value) {
    const auto found = std::ranges::find(range, value, member);
    return found == std::ranges::end(range) ? nullptr : &*found;
}

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

}  // namespace Ombrisel2
