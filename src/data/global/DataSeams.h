#pragma once

#include <functional>

#include "data/master/QuestMaster.h"
#include "data/save/AchievementData.h"
#include "data/save/CharacterData.h"

namespace Ombrisel2 {

/// What the saved records need of the rooms above them. The application fills it in.
struct DataSeams {
    /// Builds the enemy for a battle on the cell under the piece. It has to be given before any battle.
    std::function<EnemyCharacterData(int enemyId, const QuestMaster& quest, bool isBoss)> buildEnemy;
    /// The `PanelThemeMaster` id of that cell.
    std::function<int()> currentPanelThemeId = [] { return 0; };
    /// Whether the game flow is in the middle of an item's use, during which achievements wait.
    std::function<bool()> isItemInUse = [] { return false; };
    /// Queues the pop-up for a reward that has been given already.
    std::function<void(const AchievementReward&)> showAchievementReward = [](const AchievementReward&) {};
};

inline DataSeams dataSeams;

}  // namespace Ombrisel2
