#pragma once

#include <deque>

#include "data/master/ItemMaster.h"
#include "data/save/XorValue.h"

namespace Ombrisel2 {

/// How many of one item the player holds.
class ItemData {
public:
    ItemData() = default;
    /// None held yet, and marked as new.
    explicit ItemData(int id) : isNew(true) { itemId.SetValue(id); }

    int ItemId() const { return itemId.Value(); }
    int Count() const { return count.Value(); }
    /// Never below 0. Refreshes the hash of the live save.
    void SetCount(int newCount);
    const ItemMaster* GetItemMaster() const;

    bool isNew = false;

private:
    friend struct SaveFields;

    XorValue itemId;
    XorValue count;
};

/// The items in the order in which they first came. An entry stays when its count falls to 0.
struct ItemDataList {
    std::deque<ItemData> itemDataList;

    ItemData* GetItem(int itemId);
    int GetItemCount(int itemId) const;
    /// Gives, or with a negative count takes.
    void AddItemCount(int itemId, int count);
    /// Its share of the save's hash.
    int GetHashCode() const;
};

}  // namespace Ombrisel2
