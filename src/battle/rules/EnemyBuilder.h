#pragma once

#include "data/master/QuestMaster.h"
#include "data/master/SugorokuMaster.h"
#include "data/save/CharacterData.h"

namespace Ombrisel2 {

/// Where and against what a battle is fought.
struct EnemyOrder {
    int enemyMasterId = 0;
    /// The quest's enemy rank at the level being played.
    int rank = 1;
    bool isBoss = false;
    /// The corrections of the board cell.
    EnumArray<SugorokuMaster::BattleCorrectType> battleCorrect{{0, 100, 100}};
};

/// Builds an enemy, with a troop that spends its budget: first on variety, then on numbers, then on levels.
EnemyCharacterData BuildEnemy(const EnemyOrder& order);

}  // namespace Ombrisel2
