#pragma once

#include <optional>
#include <vector>

#include "core/util/RankList.h"
#include "data/save/CharacterData.h"

namespace Ombrisel2 {

/// The statistics of one battle.
struct BattleRecord {
    int totalDamage = 0;
    int totalCombo = 0;
    int totalComboGaugeMax = 0;
    int totalCritical = 0;
    int totalChest = 0;
    int totalUseMagic = 0;
    int totalAttackDodge = 0;
};

/// All that the board and a battle hand to each other.
struct BattleData {
    /// An element, a weapon and an armour.
    static constexpr int maxTrendCount = 3;

    /// The player's fighter and troop.
    int characterId = 0;
    int troopIndex = 0;
    /// The enemy's hit points at the start.
    int enemyHp = 0;
    bool isBoss = false;
    /// The early chapters have fewer than all three.
    std::vector<int> trend = std::vector<int>(maxTrendCount);
    /// The battle objects on the stage: how many of each id.
    RankList panelObject;
    std::optional<EnemyCharacterData> enemyCharacterData;
    std::vector<int> gotItems;
    int stealGold = 0;
    /// The theme of the cell on which it is fought.
    int currentPanelID = 0;
    BattleRecord record;
    /// The text id of the tip shown last.
    int tips = 0;

    /// Prepares a battle on the cell under the piece. Only during a board run.
    void InitBattle(int enemyId, bool boss);
    /// The experience for beating the enemy.
    int GetExp() const;
    void RecoveryRematchEnemy();
};

}  // namespace Ombrisel2
