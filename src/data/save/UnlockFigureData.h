#pragma once

#include <deque>
#include <optional>

#include "data/master/FigureMaster.h"

namespace Ombrisel2 {

/// The levels of one figure that the player may use, and the rarity caps bought for its equipment slots.
struct UnlockFigureLevelData {
    int figureId = 0;
    /// By level - 1; a level does not imply those below it.
    std::array<bool, Define::maxFigureLevel> unlocked{};
    bool isNew = false;
    /// By slot.
    std::array<int, Define::maxFigureEquip> unlockedEquipLevel{};

    /// A level that is new counts toward an achievement; one that does not exist is ignored.
    void SetUnlock(int level);
    bool IsUnlock(int level) const;
    /// Both are 0 when no level is unlocked.
    int UnlockMaxLevel() const;
    int UnlockLowLevel() const;
    int NumUnlockLevel() const;
    const FigureMaster* GetFigureMaster() const;

    /// The number of open equipment slots.
    int NumUnlockEquipCategory() const { return NumUnlockLevel() + 1; }
    /// What a slot takes; 0 while it is closed.
    int GetUnlockEquipCategory(int slot) const;
    bool HasUnlockEquipCategory(int category) const { return GetEquipCategoryIndex(category).has_value(); }
    /// The first open slot that takes the category.
    std::optional<int> GetEquipCategoryIndex(int category) const;

    /// The first two slots are always at the highest cap.
    int GetEquipRarity(int slot) const;
    void SetEquipRarity(int slot, int cap) { unlockedEquipLevel.at(slot) = cap; }
    bool IsMaxEquipRarity(int slot) const { return GetEquipRarity(slot) >= Define::maxFigureEquipMaxRarity; }
};

/// The figures that the player has, the newest first.
struct UnlockFigureData {
    std::deque<UnlockFigureLevelData> unlockFigures;

    /// Null for a figure that is still locked.
    UnlockFigureLevelData* GetUnlockFigureLevelData(int figureId);
    /// Unlocks that one level.
    void Insert(int figureId, int level);
    bool IsUnlock(int figureId) const;
    bool IsUnlock(int figureId, int level) const;
};

}  // namespace Ombrisel2
