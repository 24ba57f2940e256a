/*
 * Counts progress toward the goals and pays out a reward when a level's threshold is met.
 * `AddValue` just raises the count; `CheckLevelUpAll` compares it with the master rows, moves the
 * level on and writes the reward to the live save. `getLevel` and `lastFlag` record how far the
 * rewards have been paid.
 */
#include "data/save/AchievementData.h"

#include "core/util/ExMethod.h"
#include "core/util/Saturate.h"
#include "data/global/DataSeams.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

const AchievementMaster* FindLevel(AchievementMaster::GoalType goal, int level) {
    return Masters().achievementMaster.Find(
        [&](const AchievementMaster& row) { return row.goal == goal && row.level == level; });
}

/// Nothing when there was nothing to give: no reward, or a figure at its highest level.
std::optional<AchievementReward> GiveReward(const AchievementMaster& master,
                                            const AchievementDetailData& detail) {
    SaveData& save = LiveSave();
    // `detail` is copied, so the figure level set below does not touch the progress record.
    AchievementReward reward{&master, detail};
    switch (master.rewardType) {
        case RewardType::Item: save.itemDataList.AddItemCount(master.rewardVal, 1); return reward;
        case RewardType::Equip:
            reward.isAlreadyMax = save.equipDataList.AddEquip(master.rewardVal);
            return reward;
        case RewardType::Figure: {
            const UnlockFigureLevelData* figure =
                save.unlockFigureData.GetUnlockFigureLevelData(master.rewardVal);
            // A figure unlocked up to level 3 goes to 4, one without a record to 1. Past the
            // highest level nothing is inserted.
            reward.data.level = figure ? figure->UnlockMaxLevel() + 1 : 1;
            if (reward.data.level > Define::maxFigureLevel) return std::nullopt;
            save.unlockFigureData.Insert(master.rewardVal, reward.data.level);
            return reward;
        }
        default: return std::nullopt;
    }
}

}  // namespace

AchievementDetailData& AchievementData::GetDetail(GoalType goal) {
    AchievementDetailData* detail = FindBy(data, &AchievementDetailData::goalType, goal);
    // A deque keeps references to its elements valid when one is added at the end, so a caller may
    // hold this one while other goals are added.
    return detail ? *detail : data.emplace_back(AchievementDetailData{.goalType = goal});
}

void AchievementData::AddValue(GoalType goal, int amount) {
    AchievementDetailData& detail = GetDetail(goal);
    detail.value = SaturatingAdd(detail.value, amount);
}

bool AchievementData::CheckLevelUpAll() {
    if (dataSeams.isItemInUse()) return false;

    // A reward can complete an earlier goal, so the passes go on until one finds nothing.
    bool anyDue = false;
    for (bool dueInPass = true; dueInPass;) {
        dueInPass = false;
        // One goal can rise several levels in a pass: with thresholds of 10, 20 and 30, a new
        // record with a value of 25 pays twice and stops at level 3.
        for (int goal = ToInt(GoalType::TotalGold); goal < ToInt(GoalType::Max); ++goal) {
            while (CheckLevelUp(static_cast<GoalType>(goal))) anyDue = dueInPass = true;
        }
    }
    return anyDue;
}

bool AchievementData::CheckLevelUp(GoalType goal) {
    AchievementDetailData& detail = GetDetail(goal);
    const AchievementMaster* reached = FindLevel(goal, detail.level);
    if (!reached || detail.value < reached->goalVal) return false;

    // On the last level there is no next row, so `level` stays and `lastFlag` takes over as the
    // mark.
    const bool isLast = !FindLevel(goal, detail.level + 1);
    if (!isLast) ++detail.level;
    return GetItem(detail, *reached, isLast);
}

bool AchievementData::GetItem(AchievementDetailData& detail, const AchievementMaster& master,
                              bool isLast) const {
    if (detail.lastFlag || (!isLast && detail.getLevel >= detail.level)) return false;
    detail.getLevel = detail.level;
    detail.lastFlag = isLast;

    const std::optional<AchievementReward> reward = GiveReward(master, detail);
    // With nothing to give, the level still counts as taken and the result is true, so the passes
    // go on to the next level.
    if (reward && !hidePopup) dataSeams.showAchievementReward(*reward);
    return true;
}

void AchievementData::Repair() {
    for (AchievementDetailData& detail : data) {
        // Zero means that there is nothing to convert, and clearing the flags below keeps a later
        // call from resetting the level.
        if (detail.getFlag == 0) continue;
        const int rewardsTaken = ExMethod::BitCount(detail.getFlag);
        Log::Info("旧Flags {} {} {}", detail.getFlag, rewardsTaken, detail.level);
        detail.level = detail.getLevel = rewardsTaken;
        detail.getFlag = 0;
    }
    hidePopup = true;
    CheckLevelUpAll();
    hidePopup = false;
}

}  // namespace Ombrisel2
