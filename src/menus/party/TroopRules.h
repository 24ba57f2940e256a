#pragma once

#include <array>
#include <vector>

#include "data/save/CharacterData.h"

namespace Ombrisel2 {

/// `PAtk` to `MpFall` follow the nine elements in order.
// clang-format off
enum class FigureSortType {
    Troop, Get, PAtk, MAtk, HAtk, DAtk, HpHeal, MpHeal, Steal, HpFall, MpFall,
    MaxLevel, MaxHP, MaxMP, MaxCost, Guard, Critical, Hit, Max
};
// clang-format on

/// The numbers of one unit, with its equipment. The first three are those of its element slots.
enum class FigureStat { Element0, Element1, Element2, HP, MP, Cost, Guard, Hit, Critical, Max };
using FigureStats = std::array<int, ToInt(FigureStat::Max)>;

/// The rules of the troop editor and the figure detail. Figures are named by id, and unlocked in the live
/// save.
namespace TroopRules {

/// The unlocked figures, the newest first, less those of the other characters.
std::vector<int> UsableFigures(const CharacterMaster& character);
/// The order after `type`, passing over the elements that none of the figures has.
FigureSortType NextSort(FigureSortType type, const std::vector<int>& figureIds);
/// The character's figure first, and then the largest; counts and equipment are those of `troop`.
std::vector<int> Sorted(std::vector<int> figureIds, FigureSortType type, const TroopData& troop);

/// The nearest unlocked level in the direction of `step`, 1 or -1, going round at either end.
int StepLevel(int figureId, int level, int step);
FigureStats StatsOf(const TroopFigureData& figure, int level);

}  // namespace TroopRules

}  // namespace Ombrisel2
