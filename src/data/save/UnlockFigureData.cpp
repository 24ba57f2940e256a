/*
 * Records which figures and levels the player has unlocked, and derives the open equipment slots
 * from them. `Insert` adds a missing figure and then passes the level to `SetUnlock`, which also
 * reports to the achievements of the live save. Slots open by the number of unlocked levels, not
 * by which ones they are.
 */
#include "data/save/UnlockFigureData.h"

#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

// Levels start at 1, so this must hold before `level - 1` is used as an index.
bool IsLevel(int level) {
    return level >= 1 && level <= Define::maxFigureLevel;
}

}  // namespace

void UnlockFigureLevelData::SetUnlock(int level) {
    // Leaving early for a level that is already unlocked keeps it from counting twice toward the
    // achievement.
    if (!IsLevel(level) || IsUnlock(level)) return;
    unlocked[level - 1] = true;
    LiveSave().achievementData.AddValue(AchievementMaster::GoalType::UnlockTotalFigureLevel, 1);
}

bool UnlockFigureLevelData::IsUnlock(int level) const {
    return IsLevel(level) && unlocked[level - 1];
}

int UnlockFigureLevelData::UnlockMaxLevel() const {
    // Levels can have gaps, so each is tested: with 1 and 3 unlocked the highest is 3, the lowest
    // 1 and the number 2.
    for (int level = Define::maxFigureLevel; level >= 1; --level) {
        if (IsUnlock(level)) return level;
    }
    return 0;
}

int UnlockFigureLevelData::UnlockLowLevel() const {
    for (int level = 1; level <= Define::maxFigureLevel; ++level) {
        if (IsUnlock(level)) return level;
    }
    return 0;
}

int UnlockFigureLevelData::NumUnlockLevel() const {
    return static_cast<int>(std::ranges::count(unlocked, true));
}

const FigureMaster* UnlockFigureLevelData::GetFigureMaster() const {
    return Masters().figureMaster.Find(figureId);
}

int UnlockFigureLevelData::GetUnlockEquipCategory(int slot) const {
    // Two unlocked levels open slots 0, 1 and 2; slot 3 then gives 0 without a table lookup.
    return slot < NumUnlockEquipCategory() ? Masters().figureMaster.Get(figureId).equipCategory.at(slot) : 0;
}

std::optional<int> UnlockFigureLevelData::GetEquipCategoryIndex(int category) const {
    for (int slot = 0; slot < NumUnlockEquipCategory(); ++slot) {
        if (GetUnlockEquipCategory(slot) == category) return slot;
    }
    return std::nullopt;
}

int UnlockFigureLevelData::GetEquipRarity(int slot) const {
    // For the slots at the fixed cap the stored number is not consulted.
    return slot < Define::maxEquipParamNum ? Define::maxFigureEquipMaxRarity : unlockedEquipLevel.at(slot);
}

UnlockFigureLevelData* UnlockFigureData::GetUnlockFigureLevelData(int figureId) {
    return FindBy(unlockFigures, &UnlockFigureLevelData::figureId, figureId);
}

void UnlockFigureData::Insert(int figureId, int level) {
    // A figure that is already there keeps its place and its `isNew` flag.
    if (!IsUnlock(figureId)) unlockFigures.push_front({.figureId = figureId, .isNew = true});
    // The lookup cannot give null, since the line above has made sure of the entry.
    GetUnlockFigureLevelData(figureId)->SetUnlock(level);
}

bool UnlockFigureData::IsUnlock(int figureId) const {
    return FindBy(unlockFigures, &UnlockFigureLevelData::figureId, figureId) != nullptr;
}

bool UnlockFigureData::IsUnlock(int figureId, int level) const {
    const UnlockFigureLevelData* figure = FindBy(unlockFigures, &UnlockFigureLevelData::figureId, figureId);
    return figure && figure->IsUnlock(level);
}

}  // namespace Ombrisel2
