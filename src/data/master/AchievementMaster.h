/*
 * Holds one row of the achievement table. `Set` fills the fields in column order, and `GetName`
 * looks the name up in the text table when asked, so the row itself keeps only the id.
 */
#pragma once

#include "data/master/IParameter.h"
#include "data/master/RewardType.h"
#include "data/master/TextMaster.h"

namespace Ombrisel2 {

/// One level of one goal, with its threshold and its reward.
struct AchievementMaster : IParameter {
    static constexpr char tableName[] = "achievementmaster";

    using RewardType = Ombrisel2::RewardType;
    enum class CategoryType { None, Category1, Category2, Category3, Category4 };
    // The cells hold these as numbers, so their order is part of the table's format: a new goal
    // goes just before `Max`, or existing rows change their meaning.
    enum class GoalType {
        None,
        TotalGold,
        TotalCrystal,
        TotalChest,
        TotalCrown,
        UnlockChapter,
        UnlockTotalFigureLevel,
        UnlockEnhanceEquip,
        UnlockTotalAchievementLevel,
        TotalWinCount,
        TotalSpellCount,
        TotalDamage,
        TotalCombo,
        TotalComboGaugeMax,
        TotalAttackDodgeCount,
        TotalCriticalHit,
        TotalChestInGame,
        Max,
    };

    int nameID = 0;
    /// Its tab on the achievements screen.
    CategoryType category = CategoryType::None;
    int level = 0;
    GoalType goal = GoalType::None;
    int goalVal = 0;
    RewardType rewardType = RewardType::None;
    int rewardVal = 0;

    bool Set(CellReader& cells) {
        return cells.Read(ID, nameID, category, level, goal, goalVal, rewardType, rewardVal);
    }

    std::string GetName() const { return TextMaster::GetText(nameID); }
};

}  // namespace Ombrisel2
