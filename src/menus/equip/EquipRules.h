#pragma once

#include <vector>

namespace Ombrisel2 {

/// From 2 on, an order is by the modifier `EquipMaster::HendouType` of one less.
enum class EquipSortType { Get, Enhance, Max = 20 };

/// The rules of choosing equipment. Pieces are named by id, and owned in the live save.
namespace EquipRules {

std::vector<int> OwnedOfCategory(int category);
/// The order after `type`, passing over the modifiers that none of the pieces has.
EquipSortType NextSort(EquipSortType type, const std::vector<int>& equipIds);
/// The largest first, and equals by id.
std::vector<int> Sorted(std::vector<int> equipIds, EquipSortType type);

/// The gold that raises a slot's rarity cap from `cap` by one.
int CapPrice(int slot, int cap);

}  // namespace EquipRules

}  // namespace Ombrisel2
