#pragma once

#include <deque>
#include <optional>

#include "data/master/AchievementMaster.h"

namespace Ombrisel2 {

/// The progress toward one goal.
struct AchievementDetailData {
    AchievementMaster::GoalType goalType = AchievementMaster::GoalType::None;
    /// The level being worked on.
    int level = 1;
    int value = 0;
    bool getItem = false;
    /// The rewards taken, as older saves have them; `AchievementData::Repair` converts it.
    int getFlag = 0;
    /// The level up to which rewards have been given.
    int getLevel = 0;
    /// The last level is reached and rewarded.
    bool lastFlag = false;
};

/// A reward that has been given, for its pop-up to show.
struct AchievementReward {
    const AchievementMaster* master = nullptr;
    /// For a figure, its `level` is the figure level that was unlocked.
    AchievementDetailData data;
    /// For a piece of equipment that could not be enhanced any further.
    bool isAlreadyMax = false;
};

/// The progress toward every goal, and the giving of the rewards, which go to the live save.
class AchievementData {
public:
    using GoalType = AchievementMaster::GoalType;

    /// Made at level 1 when it is missing.
    AchievementDetailData& GetDetail(GoalType goal);
    void AddValue(GoalType goal, int amount);
    int GetValue(GoalType goal) { return GetDetail(goal).value; }
    bool IsMaxLevel(GoalType goal) { return GetDetail(goal).lastFlag; }

    /// Completes every level whose threshold is met, unless an item is in use. Each reward is given at once,
    /// so that a quit before its pop-up loses nothing. True when any was due.
    bool CheckLevelUpAll();
    /// The same for one level of one goal.
    bool CheckLevelUp(GoalType goal);
    /// Converts the records of older saves, and gives what is due without pop-ups.
    void Repair();

    /// In the order of first use.
    std::deque<AchievementDetailData> data;

private:
    bool GetItem(AchievementDetailData& detail, const AchievementMaster& master, bool isLast) const;

    bool hidePopup = false;
};

}  // namespace Ombrisel2
