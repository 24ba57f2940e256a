/*
 * Checks what a finished quest pays out, what a ticket quest costs and when new characters join,
 * by calling the reward code directly over an empty menu. Each test first writes the quest level,
 * clear count or item stock into the live save, then compares the returned reward or the changed
 * save with fixed numbers.
 */
#include "flow/QuestFlow.h"
#include "flow/QuestRewards.h"
#include "flow/RewardFlow.h"
#include "pilot/Staging.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

using enum QuestMaster::QuestType;

class QuestRewardsTest : public GameTest {
protected:
    void SetUp() override { Staging::OpenEmptyMenu(pilot); }
};

TEST_F(QuestRewardsTest, TheGoalGivesItsRewardOnceAndThenATicket) {
    const Reward gold{RewardType::Gold, 300};
    const auto item = [](int id) { return Reward{RewardType::Item, id}; };
    // Each row is quest type, the quest's own reward, clear count and the reward expected at level
    // 2. Main pays its 300 gold at clear 1 but item 1902 at clear 2, while Bonus still pays its
    // gold at clear 5.
    const struct {
        QuestMaster::QuestType type;
        Reward reward;
        int clearCount;
        std::optional<Reward> given;
    } cases[] = {
        {Main, gold, 1, gold},  {Main, gold, 2, item(1902)},         {Colloseum, gold, 2, item(2102)},
        {Bonus, gold, 5, gold}, {Figure, item(2101), 1, item(1802)}, {Bonus, item(1901), 1, std::nullopt},
    };
    LiveSave().sugorokuData.questLevel = 2;
    const int goldBefore = LiveSave().playerData.Gold();
    for (const auto& [type, reward, clearCount, given] : cases) {
        QuestMaster quest;
        quest.questType = type;
        quest.rewardType = reward.type;
        quest.rewardId = reward.id;
        QuestDataList::GetCurrentData().clearCount = clearCount;
        EXPECT_EQ(QuestRewards::GiveGoalReward(quest), given) << ToInt(type) << " at clear " << clearCount;
    }
    // Two of the six rows give gold, so 2 x 300 is added.
    EXPECT_EQ(LiveSave().playerData.Gold(), goldBefore + 600);
    EXPECT_EQ(LiveSave().itemDataList.GetItemCount(1902), 1);
}

TEST_F(QuestRewardsTest, ATicketQuestCostsTheTicketOfItsLevel) {
    SugorokuData& run = LiveSave().sugorokuData;
    LiveSave().itemDataList.AddItemCount(1903, 2);
    run.questLevel = 3;
    for (const auto type : {Main, Figure}) {
        run.questId =
            Masters().questMaster.Find([=](const QuestMaster& quest) { return quest.questType == type; })->ID;
        GameFlow::UseTicket();
    }
    // Two tickets less one: of the two quest types, just one spends item 1903 at level 3.
    EXPECT_EQ(LiveSave().itemDataList.GetItemCount(1903), 1);
}

TEST_F(QuestRewardsTest, CharactersJoinOneAtATime) {
    for (const int id : {2, 3})
        LiveSave().questInfoList.SetClearCount(Masters().characterMaster.Get(id).unlockQuest);
    // Both unlocking quests are already cleared, yet a run adds one character. The third run finds
    // nobody left to add.
    for (const size_t joined : {2, 3, 3}) {
        Staging::Run(GameFlow::GetCharacter());
        EXPECT_EQ(LiveSave().characterDataList.characterData.size(), joined);
    }
}

}  // namespace
}  // namespace Ombrisel2
