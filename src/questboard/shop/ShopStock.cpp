/*
 * Works out what a shop offers and what an order costs. The lists hold bare ids, and a Purchase is
 * priced the same way when it is shown, checked and settled.
 */
#include "questboard/shop/ShopStock.h"

#include "core/util/Find.h"
#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {

int Purchase::Price() const {
    // Multiplied in 64 bits, because 99 pieces at 30,000,000 make 2,970,000,000, more than an int
    // holds.
    return Saturate(int64_t{count} * (currency == Currency::Crystal ? item->crystal : item->gold));
}

bool Purchase::IsAffordable(const PlayerData& player) const {
    return (currency == Currency::Crystal ? player.Crystal() : player.Gold()) >= Price();
}

// Does not check the funds; the caller asks IsAffordable first.
void Purchase::Settle(SaveData& save) const {
    save.itemDataList.AddItemCount(item->ID, count);
    if (currency == Currency::Crystal) {
        save.playerData.AddCrystal(-Price());
    } else {
        save.playerData.AddGold(-Price());
    }
}

std::vector<int> ShopStock::OfShop(const ShopMaster& shop) {
    std::vector<int> ids;
    // Ids of 0 or below are empty places: 5, 0, 7 gives 5, 7.
    std::ranges::copy_if(shop.item, std::back_inserter(ids), [](int id) { return id > 0; });
    return ids;
}

std::vector<int> ShopStock::OfCrystalShop(int unlockedChapter) {
    std::vector<const ItemMaster*> released = Masters().itemMaster.FindAll([=](const ItemMaster& item) {
        // An item with release chapter 0 is never on sale here.
        return item.shopReleaseChapter > 0 && item.shopReleaseChapter <= unlockedChapter;
    });
    std::ranges::stable_sort(released, {}, &ItemMaster::sortOrder);
    std::vector<int> ids;
    for (const ItemMaster* item : released) ids.push_back(item->ID);
    return ids;
}

std::vector<int> ShopStock::OfBlacksmith(const QuestMaster& quest, EquipDataList& owned) {
    std::vector<int> ids;
    for (const int id : quest.equip) {
        const EquipData* piece = id > 0 ? owned.GetEquip(id) : nullptr;
        // A quest may name a piece twice, but it is listed only at its first place.
        if (piece && !piece->isMaxEnhance() && !Contains(ids, id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace Ombrisel2
