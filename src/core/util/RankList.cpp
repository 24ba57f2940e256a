/*
 * Keeps its counts in a plain list that is searched from the front, and sorts only a copy.
 */
#include "core/util/RankList.h"

#include "core/util/Find.h"
#include "core/util/Saturate.h"

namespace Ombrisel2 {

void RankList::Add(int key, int value) {
    if (KeyVal* item = FindBy(list, &KeyVal::Key, key))
        item->Value = SaturatingAdd(item->Value, value);
    else
        list.push_back({key, value});
}

std::vector<KeyVal> RankList::Ranking(bool ascending) const {
    std::vector<KeyVal> sorted = list;
    // A plain sort could swap keys with equal counts.
    std::ranges::stable_sort(sorted, [ascending](const KeyVal& a, const KeyVal& b) {
        return ascending ? a.Value < b.Value : a.Value > b.Value;
    });
    return sorted;
}

}  // namespace Ombrisel2
