/*
 * Opens the reward and new-chapter pop-ups over an empty menu and checks the texts they show, how
 * they close and the music around them. Reward tests pass a fill function to ExpectReward, which
 * shows the pop-up, collects its visible labels, compares them with the expected texts and closes
 * it. Expected texts are built from the same tables as the game's, so the tests depend on text ids
 * and not on wording.
 */
#include "core/sound/BGMPlayer.h"
#include "shell/popup/PopUpNewChapter.h"
#include "shell/popup/PopUpRewardGetJob.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

using Reward = PopUpRewardGetJob;
using testing::UnorderedElementsAreArray;

namespace Text {
// Ids in TextMaster. Several of these texts take arguments, such as a name or an amount, which Say
// passes on.
constexpr int got = 977, enhanced = 978, joined = 981, alreadyMax = 984, figureLevel = 1046, gotGold = 1047;
constexpr int ok = 20002, achievement = 22100, questClear = 22102, chest = 22103, companion = 22105,
              rarerEquipment = 22108, crown = 22109;
}  // namespace Text

constexpr int sword = 41;

std::string Say(int id, const auto&... arguments) {
    return TextMaster::GetText(id, arguments...);
}

class PopUpTest : public GameTest {
protected:
    void SetUp() override { Staging::OpenEmptyMenu(pilot); }

    /// The reward pop-up must show these texts and no other, and close with its button.
    void ExpectReward(const Reward::Fill& fill, std::vector<std::string> texts) {
        // The fill function runs anew with each call, so whatever it does to the save happens once
        // per pop-up.
        Reward::Show(fill);
        pilot.Step(40);
        std::vector<std::string> shown;
        for (const Label* label : Reward::instance()->node()->GetComponentsInChildren<Label>()) {
            // Labels that are hidden or empty are left out, so a title that belongs to another
            // kind of reward is noticed only if it can really be seen.
            if (label->IsLive() && !label->Text().empty()) shown.push_back(label->Text());
        }
        texts.push_back(Say(Text::ok));
        // The order is free but the number of copies counts: a text expected twice must be shown
        // twice.
        EXPECT_THAT(shown, UnorderedElementsAreArray(texts));
        pilot.Tap("okButton");
        AwaitGone("PopUpGetReward");
        pilot.Step();
    }
};

TEST_F(PopUpTest, EachRewardShowsUnderItsOwnTitleAlone) {
    const std::string clear = Say(Text::questClear);
    const std::string gotItem = Say(Text::got, Masters().itemMaster.Get(1).GetNameText());
    const std::string figure = Masters().figureMaster.Get(1).GetName();
    ExpectReward([](Reward& popup) { popup.InitializeItem(1); }, {clear, gotItem});
    ExpectReward([](Reward& popup) { popup.InitializeGold(75); }, {clear, Say(Text::gotGold, 75)});
    ExpectReward([](Reward& popup) { popup.InitializeCrown(); }, {clear, Say(Text::crown)});
    ExpectReward([](Reward& popup) { popup.InitializeCharacter(2); },
                 {Say(Text::companion), Say(Text::joined, Masters().characterMaster.Get(2).GetName())});
    ExpectReward([](Reward& popup) { popup.InitializeFigure(1, 1); },
                 {clear, "Lv 1", Say(Text::figureLevel, figure, 1)});

    // Works on a copy, so that giving the achievement a figure as its reward leaves the shared
    // table as it was.
    AchievementMaster goal = *Masters().achievementMaster.begin();
    goal.rewardType = RewardType::Figure;
    goal.rewardVal = 1;
    ExpectReward([&](Reward& popup) { popup.InitializeAchievement(goal, {.level = 2}, false); },
                 {Say(Text::achievement), goal.GetName(), "Lv 2", Say(Text::figureLevel, figure, 2),
                  Say(Text::rarerEquipment)});
}

TEST_F(PopUpTest, EquipmentIsToldAsNewEnhancedOrAtItsLimitUnderTheCallersTitle) {
    // Each call adds one more copy of the sword to the save and hands the result to the pop-up,
    // which is how the three calls below meet three different states. The title is chosen by the
    // caller here, in place of the quest's.
    const auto findCopy = [](Reward& popup) {
        popup.DispTitleObject(Reward::TitleType::TreasureChest);
        popup.InitializeEquip(sword, LiveSave().equipDataList.AddEquip(sword));
    };
    const std::string title = Say(Text::chest), name = Masters().equipMaster.Get(sword).GetNameText();
    ExpectReward(findCopy, {title, Say(Text::got, name)});
    ExpectReward(findCopy, {title, Say(Text::enhanced, name), "+0", "+1"});
    // Raises the sword to the limit, so the next copy can add nothing and the pop-up shows "+9"
    // both before and after.
    LiveSave().equipDataList.GetEquip(sword)->SetEnhance(Define::maxEquipEnhance);
    ExpectReward(findCopy, {title, Say(Text::alreadyMax, name), "+9", "+9"});
}

TEST_F(PopUpTest, ANewChapterStaysItsFirstSecondAndLeavesTheMapsMusicPlaying) {
    PopupManager::instance()->Show("PopUpNewChapter", [] { PopUpNewChapter::instance()->Initialize(2); });
    pilot.Step(5);
    // Back is pressed five frames in, while the pop-up must not yet give way. The chapter's name
    // has to be there still, 45 frames later.
    pilot.Back();
    pilot.Step(45);
    EXPECT_TRUE(Sight::Take().HasText(Masters().chapterMaster.Get(2).GetName()));
    pilot.Await("the chapter's music", [] { return BGMPlayer::playFileName() == "OMB2_Title-1TD_Loop"; }, 30);
    AwaitGone("PopUpNewChapter");
    // When the pop-up has gone, the map's own music must be playing again.
    EXPECT_EQ(BGMPlayer::playFileName(), "10-WmapTD_Loop");
}

}  // namespace
}  // namespace Ombrisel2
