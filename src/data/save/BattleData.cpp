/*
 * Sets up the shared state of a board battle and works out what the enemy yields. InitBattle reads
 * the quest of the running board, builds the enemy, and from the masters counts the stage's
 * objects and rolls the trends. The later methods read the enemy built there; without one they do
 * nothing or give 0.
 */
#include "data/save/BattleData.h"

#include "core/util/ExMethod.h"
#include "core/util/Saturate.h"
#include "data/global/DataSeams.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

/// The objects drawn into the enemy's stage or, when there are none, those of its own list.
RankList CountBattleObjects(const EnemyMaster& enemy) {
    RankList objects;
    for (const StageShapeMaster* row : StageShapeMaster::GetRows(enemy.stageShape)) {
        for (const int cell : row->stageShape) {
            if (cell > StageShapeMaster::plainPanel) objects.Add(cell, 1);
        }
    }
    if (!objects.list.empty()) return objects;

    for (const int id : enemy.battlePanelObject) {
        if (id > 0) objects.Add(id, 1);
    }
    return objects;
}

/// Each chapter after the first brings one more trend.
std::vector<int> PickTrends(const QuestMaster& quest) {
    const std::array candidates{quest.trendElement, quest.trendWeapon, quest.trendArmor};
    // Chapter 1 gives no trend, chapter 3 gives two (element and weapon), and from chapter 4 on
    // there are all three.
    const int count = std::min(LiveSave().playerData.UnlockChapter() - 1, BattleData::maxTrendCount);
    std::vector<int> picks;
    for (int i = 0; i < count; ++i) picks.push_back(ExMethod::RandomChoise(candidates[i]));
    return picks;
}

}  // namespace

void BattleData::InitBattle(int enemyId, bool boss) {
    const QuestMaster& quest = Masters().questMaster.Get(LiveSave().sugorokuData.questId);
    record = {};
    currentPanelID = dataSeams.currentPanelThemeId();
    gotItems.clear();
    isBoss = boss;

    enemyCharacterData = dataSeams.buildEnemy(enemyId, quest, boss);
    enemyHp = enemyCharacterData->TotalHP();
    // The addition is clamped to the total, so an enemy built with hit points already still starts
    // at exactly its total.
    enemyCharacterData->AddHP(enemyHp);

    panelObject = CountBattleObjects(Masters().enemyMaster.Get(enemyId));
    trend = PickTrends(quest);
}

int BattleData::GetExp() const {
    if (!enemyCharacterData) return 0;
    const auto percent =
        static_cast<float>(Masters().enemyMaster.Get(enemyCharacterData->enemyMasterId).expMul);
    const auto rank = static_cast<float>(enemyCharacterData->rank);
    // With an expMul of 150 and rank 4 this is 1.5 * 4 * 4 = 24.
    return Truncate(percent / 100 * rank * rank);
}

void BattleData::RecoveryRematchEnemy() {
    if (!enemyCharacterData) return;
    const auto total = static_cast<float>(enemyCharacterData->TotalHP());
    enemyCharacterData->AddHP(Truncate(Define::rematchRecoverHP * total));
}

}  // namespace Ombrisel2
