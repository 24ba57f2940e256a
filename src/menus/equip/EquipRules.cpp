/*
 * Works out the lists, orders and prices behind the equipment screens from the live save, without
 * keeping state of its own. Both the choice of the next order and the sorting rest on SortKey, so
 * an order is offered exactly when its keys can tell something, apart from the first two, which
 * are always allowed.
 */
#include "menus/equip/EquipRules.h"

#include <algorithm>

#include "data/global/GlobalData.h"

namespace Ombrisel2 {

namespace EquipRules {
namespace {

int SortKey(int equipId, EquipSortType type) {
    const EquipData& piece = *LiveSave().equipDataList.GetEquip(equipId);
    if (type == EquipSortType::Get) return 0;
    if (type == EquipSortType::Enhance) return piece.Enhance();
    // Order 2 reads modifier 1, order 3 modifier 2, and so on; the first two orders must have been
    // handled above.
    return piece.GetHendouValue(static_cast<EquipMaster::HendouType>(ToInt(type) - 1));
}

bool CanSort(EquipSortType type, const std::vector<int>& equipIds) {
    return type <= EquipSortType::Enhance ||
           std::ranges::any_of(equipIds, [&](int id) { return SortKey(id, type) != 0; });
}

}  // namespace

std::vector<int> OwnedOfCategory(int category) {
    std::vector<int> ids;
    for (const EquipData& piece : LiveSave().equipDataList.equipDataList) {
        if (piece.GetEquipMaster()->categoryID == category) ids.push_back(piece.EquipId());
    }
    return ids;
}

EquipSortType NextSort(EquipSortType type, const std::vector<int>& equipIds) {
    // Wraps from 19 to 0, as (19 + 1) % 20 = 0. The loop ends even for an empty list, because Get
    // and Enhance always pass CanSort.
    do {
        type = static_cast<EquipSortType>((ToInt(type) + 1) % ToInt(EquipSortType::Max));
    } while (!CanSort(type, equipIds));
    return type;
}

std::vector<int> Sorted(std::vector<int> equipIds, EquipSortType type) {
    // Negating the key puts large values first while ids still rise: keys 3, 5, 3 for ids 4, 7, 2
    // give 7, 2, 4. Under Get all keys are 0, leaving plain id order.
    std::ranges::sort(equipIds, {}, [&](int id) { return std::pair(-SortKey(id, type), id); });
    return equipIds;
}

int CapPrice(int slot, int cap) {
    // The cap must have an entry in the price table, or at() throws; the purchase routine rules
    // out a slot at its maximum first.
    const int base = Define::figureEquipRarityPrice.at(cap);
    const auto surcharge =
        static_cast<int>(Define::figureEquipRarityPriceRate / 100.0f * static_cast<float>(base));
    return base + (slot - Define::maxEquipParamNum) * surcharge;
}

}  // namespace EquipRules

}  // namespace Ombrisel2
