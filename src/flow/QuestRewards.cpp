/*
 * Works out what a quest owes the player and writes it to the live save at once; showing it is
 * left to the caller, who gets a `Reward` back. The three public functions decide whether
 * something is due and what, and `Give` books it. Prizes, first rewards and completion rewards
 * also go into the current quest's record, repeat tickets do not.
 */
#include "flow/QuestRewards.h"

#include "questboard/board/SugorokuSystem.h"
#include "questboard/info/ChestProgress.h"

namespace Ombrisel2::QuestRewards {

using SugorokuSystem::Run;

namespace {

/// The level-1 ticket that a repeated clear gives, by `QuestMaster::QuestType`; 0 for none.
constexpr std::array repeatTicketIds{1901, 1801, 0, 2101};

Reward Give(RewardType type, int id) {
    SaveData& save = LiveSave();
    Reward reward{type, id};
    switch (type) {
        case RewardType::Figure: save.unlockFigureData.Insert(id, Run().questLevel); break;
        case RewardType::Equip: reward.isAlreadyMax = save.equipDataList.AddEquip(id); break;
        case RewardType::Item: save.itemDataList.AddItemCount(id, 1); break;
        case RewardType::Gold: save.playerData.AddGold(id); break;
        default: break;
    }
    return reward;
}

// Only the record is kept free of duplicates; a second prize of the same kind is still given in
// full.
Reward GiveAndRecord(RewardType type, int id) {
    QuestData& kept = QuestDataList::GetCurrentData();
    if (!kept.IsGetItem(type, id)) kept.SetItem(type, id);
    return Give(type, id);
}

}  // namespace

std::optional<Reward> GivePrize(const QuestMaster& quest, const SugorokuPanelMaster& panel, int prize) {
    // Leaves before the chest is counted for the achievement.
    if (prize == 0) {
        Log::Warning("獲得するアイテムが0 QuestID {}, PanelID {}", quest.ID, panel.ID);
        return std::nullopt;
    }
    if (panel.IsTreasure()) LiveSave().achievementData.AddValue(AchievementMaster::GoalType::TotalChest, 1);
    const bool isEquip = panel.IsTreasure([](int type) {
        return type != ToInt(QuestMaster::TreasureType::Item) &&
               type != ToInt(QuestMaster::TreasureType::RareItem);
    });
    return GiveAndRecord(isEquip ? RewardType::Equip : RewardType::Item, prize);
}

std::optional<Reward> GiveGoalReward(const QuestMaster& quest) {
    const int clearCount = QuestDataList::GetCurrentData().clearCount;
    Log::Info("ClearCount = {}", clearCount);

    // A quest whose own reward is one of these tickets skips the branch below even on its first
    // clear, so that the ticket follows the level played.
    const bool rewardIsTicket =
        quest.rewardType == RewardType::Item && Contains(repeatTicketIds, quest.rewardId);
    // The count already includes this clear, so 1 is the first.
    if (!rewardIsTicket && (clearCount == 1 || quest.questType == QuestMaster::QuestType::Bonus)) {
        if (quest.rewardType == RewardType::None) return std::nullopt;
        return GiveAndRecord(quest.rewardType, quest.rewardId);
    }
    const int firstTicketId = repeatTicketIds.at(ToInt(quest.questType));
    if (firstTicketId == 0) return std::nullopt;
    // Ticket IDs rise by one per level: from 1801, level 3 gives 1803.
    return Give(RewardType::Item, firstTicketId + Run().questLevel - 1);
}

std::optional<Reward> GiveCompletionReward(const QuestMaster& quest) {
    QuestData& kept = QuestDataList::GetCurrentData();
    if (quest.completeReward == 0 || ChestProgress::IsRewarded(kept)) return std::nullopt;

    const ChestProgress chests = ChestProgress::Of(quest, Run().questLevel);
    // Without the zero test, a quest with no chests would count as complete, 0 of 0.
    if (chests.taken == 0 || chests.taken != chests.total) return std::nullopt;
    ChestProgress::SetRewarded(kept);
    return GiveAndRecord(quest.completeRewardType, quest.GetCompleteRewardId(Run().questLevel));
}

}  // namespace Ombrisel2::QuestRewards
