#pragma once

#include <vector>

#include "data/master/ItemMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/ShopMaster.h"
#include "data/save/SaveData.h"

namespace Ombrisel2 {

enum class Currency { Gold, Crystal };

/// An order for some of one item.
struct Purchase {
    const ItemMaster* item = nullptr;
    int count = 1;
    Currency currency = Currency::Gold;

    int Price() const;
    bool IsAffordable(const PlayerData& player) const;
    /// Hands over the items and takes the price.
    void Settle(SaveData& save) const;
};

/// What is on offer, as ids in the order in which they are shown.
namespace ShopStock {
std::vector<int> OfShop(const ShopMaster& shop);
std::vector<int> OfCrystalShop(int unlockedChapter);
/// The quest's pieces that are owned and below their caps, each once.
std::vector<int> OfBlacksmith(const QuestMaster& quest, EquipDataList& owned);
}  // namespace ShopStock

}  // namespace Ombrisel2
