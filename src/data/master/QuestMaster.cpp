/*
 * Combines a quest's fixed row with the live save to tell what is open, what it rewards and which
 * quest is being played. Unlocking and crowns are read from the save at each call, so the answers
 * follow the player's progress. Both rewards share one rule for tickets, and chests choose by
 * treasure type first and by roll second.
 */
#include "data/master/QuestMaster.h"

#include "core/util/General.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

int RewardAtLevel(RewardType type, int id, int questLevel) {
    // Ticket ids run on by level: a listed id of 40 becomes 42 at level 3. An id of 0 stays 0,
    // whatever the list holds.
    const bool isTicket = type == RewardType::Item && id != 0 && Contains(Define::questTicketItemIds, id);
    return isTicket ? id + questLevel - 1 : id;
}

}  // namespace

bool QuestMaster::Set(CellReader& cells) {
    return cells.Read(ID, devName, gameName, iconName, direction, cutSceneOp, cutSceneEd, unlockQuestId,
                      fixMember, sugorokuMapId, crown, rewardType, rewardId, bossCondition, enemyRank,
                      questType, boss, rareItem, equip, item, completeRewardType, completeReward,
                      trendElement, trendWeapon, trendArmor);
}

std::string QuestMaster::GetName() const {
    return TextMaster::GetText(gameName);
}

bool QuestMaster::IsUnlock() const {
    return unlockQuestId == 0 || LiveSave().questInfoList.IsClear(unlockQuestId);
}

int QuestMaster::QuestCrownCount() const {
    return crown != 0 && IsUnlock() ? LiveSave().playerData.UnlockChapter() : 0;
}

int QuestMaster::GetCrownCount() const {
    return LiveSave().questInfoList.GetCrownCount(ID);
}

int QuestMaster::GetRewardId(int questLevel) const {
    return RewardAtLevel(rewardType, rewardId, questLevel);
}

int QuestMaster::GetCompleteRewardId(int questLevel) const {
    return RewardAtLevel(completeRewardType, completeReward, questLevel);
}

int QuestMaster::GetTreature(TreasureType type, int roll) const {
    if (type == TreasureType::RareItem) return rareItem;
    // `Equip1` maps to index 0 and `Equip6` to 5, which needs the six enumerators to stay
    // consecutive. The roll plays no part here.
    if (IsEquipTreasure(type)) return equip[ToInt(type) - ToInt(TreasureType::Equip1)];
    // `item` is sized by `treasureRate`, so each rate has its own entry.
    return item[General::IndexOfRoll(Define::treasureRate, roll)];
}

const QuestMaster* QuestMaster::GetCurrentQuestMaster() {
    const SugorokuData& run = LiveSave().sugorokuData;
    // Tested first because `questId` counts only during a run; an id without a row also gives
    // null.
    return run.isPlay ? Masters().questMaster.Find(run.questId) : nullptr;
}

bool QuestMaster::IsCurrentQuestFlip() {
    const QuestMaster* quest = GetCurrentQuestMaster();
    return quest && quest->direction == Direction::Left;
}

}  // namespace Ombrisel2
