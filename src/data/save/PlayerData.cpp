/*
 * Changes the player's totals and carries each change on to the achievements. Gold and crystals
 * add their gains to a running goal, while the chapter and the crowns overwrite theirs with the
 * new total. The hash is refreshed last, once the new values are in place.
 */
#include "data/save/PlayerData.h"

#include "core/util/ExMethod.h"
#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

using GoalType = AchievementMaster::GoalType;

constexpr int hashAddend = 715827883;

/// Only gains count toward the goal.
void SetMoney(XorValue& purse, int64_t amount, GoalType goal) {
    // Read before the write, as the gain is measured against it: from 100 to 150 adds 50 to the
    // goal, from 100 to 80 nothing.
    const int old = purse.Value();
    purse.SetValue(std::max(Saturate(amount), 0));
    if (amount > old) LiveSave().achievementData.AddValue(goal, Saturate(amount - old));
    LiveSave().UpdateHash();
}

}  // namespace

void PlayerData::SetUnlockChapter(int chapter) {
    // The inner maximum keeps the upper bound at 0 for an empty table, since std::clamp needs
    // bounds in order.
    chapter = std::clamp(chapter, 0, std::max(Masters().chapterMaster.Count() - 1, 0));
    // Must come before the new chapter is stored: going from 2 to 4 marks 3 and 4, and going back
    // marks none.
    for (int opened = UnlockChapter() + 1; opened <= chapter; ++opened)
        LiveSave().chapterDataList.SetNew(opened, true);
    unlockChapter.SetValue(chapter);
    LiveSave().achievementData.GetDetail(GoalType::UnlockChapter).value = chapter;
    LiveSave().UpdateHash();
}

void PlayerData::SetGold(int64_t amount) {
    SetMoney(gold, amount, GoalType::TotalGold);
}

void PlayerData::SetCrystal(int64_t amount) {
    SetMoney(crystal, amount, GoalType::TotalCrystal);
}

void PlayerData::SetCrown(int64_t count) {
    crown.SetValue(Saturate(count));
    LiveSave().achievementData.GetDetail(GoalType::TotalCrown).value = Crown();
    LiveSave().UpdateHash();
}

int PlayerData::GetHashCode() const {
    return ExMethod::Sum(std::array{UnlockChapter(), Gold(), Crystal(), Crown(), hashAddend});
}

}  // namespace Ombrisel2
