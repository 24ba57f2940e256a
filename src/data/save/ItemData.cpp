/*
 * Changes and looks up the item counts of a save and sums them for its hash. AddItemCount finds or
 * makes the entry and passes the new total to SetCount, which stops at 0 and then refreshes the
 * live save's hash.
 */
#include "data/save/ItemData.h"

#include "core/util/ExMethod.h"
#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {

void ItemData::SetCount(int newCount) {
    count.SetValue(std::max(newCount, 0));
    LiveSave().UpdateHash();
}

const ItemMaster* ItemData::GetItemMaster() const {
    return Masters().itemMaster.Find(ItemId());
}

ItemData* ItemDataList::GetItem(int itemId) {
    return FindBy(itemDataList, &ItemData::ItemId, itemId);
}

int ItemDataList::GetItemCount(int itemId) const {
    const ItemData* item = FindBy(itemDataList, &ItemData::ItemId, itemId);
    return item ? item->Count() : 0;
}

void ItemDataList::AddItemCount(int itemId, int count) {
    ItemData* item = GetItem(itemId);
    // Taking 5 of an item without an entry also makes one, and its count stays 0.
    if (!item) item = &itemDataList.emplace_back(itemId);
    item->SetCount(SaturatingAdd(item->Count(), count));
}

int ItemDataList::GetHashCode() const {
    constexpr int addendPerItem = 40503;
    int sum = 0;
    for (const ItemData& item : itemDataList)
        sum = ExMethod::Sum(std::array{sum, item.ItemId(), item.Count(), addendPerItem});
    return sum;
}

}  // namespace Ombrisel2
