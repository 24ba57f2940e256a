/*
 * Taps through the equipment catalogue, the achievements, the extras pager and the crystal
 * exchange, and checks what is on screen against the live save. A test starts a game first, then
 * sets up the save either while staging it or directly through LiveSave(), before it opens the
 * screen under test. The catalogue's category and index are static members of its job, so the
 * tests read them without holding a screen.
 */
#include "core/screen/SceneLayers.h"
#include "menus/equip/EquipListJob.h"
#include "support/MainMenuTest.h"

namespace Ombrisel2 {
namespace {

class CatalogueTest : public MainMenuTest {
protected:
    static std::vector<const EquipMaster*> PiecesOf(int category) {
        return Masters().equipMaster.FindAll(
            [&](const EquipMaster& row) { return row.categoryID == category; });
    }

    // The clears come first, as they would also wipe the quest that is added last.
    static void KnowOnlyTheQuestOf(const EquipMaster& piece) {
        LiveSave().equipDataList.equipDataList.clear();
        LiveSave().questInfoList.questInfo.clear();
        LiveSave().questInfoList.FindOrCreate(piece.unlockQuestId);
    }
};

TEST_F(CatalogueTest, ListsOwnedPiecesFirstAndHidesTheUnseen) {
    Begin();
    const auto swords = PiecesOf(1);
    // The first sword is known only through its quest, and the last one is owned. The owned one
    // must come first, which moves swords[0] to the second cell, cell1. The third cell has to be a
    // piece with neither, so the category needs at least three rows.
    KnowOnlyTheQuestOf(*swords[0]);
    LiveSave().equipDataList.AddEquip(swords.back()->ID);
    Tap({"menuButton", "equip"});
    EXPECT_TRUE(Shows(swords.back()->GetNameText()));
    Tap({"cell1"});
    EXPECT_TRUE(Shows(swords[0]->GetNameText()));
    EXPECT_TRUE(Offers("questButton"));
    Tap({"cell2"});
    EXPECT_TRUE(Shows("？？？？？？？？"));
    EXPECT_FALSE(Offers("questButton"));

    // The selection returns to cell1 because that piece did offer its quest a moment ago. On cell2
    // the button is missing anyway, and the check would prove nothing.
    LiveSave().sugorokuData.isPlay = true;
    Tap({"cell1"});
    EXPECT_FALSE(Offers("questButton")) << "no jump out of a run";

    // Going left from category 1 wraps round to the last category, and going right from there
    // wraps back to 1.
    Tap({"leftButton"});
    EXPECT_EQ(*EquipListJob::CurrentDispEquipCategory, EquipMaster::MaxCategoryID);
    Tap({"rightButton"});
    EXPECT_EQ(*EquipListJob::CurrentDispEquipCategory, 1);
    Back();
    ExpectNothingLeftBehind();
}

TEST_F(CatalogueTest, AJumpComesBackToItsPieceOrEntersTheQuest) {
    Staging::Open(pilot, [](SaveData& save) {
        Staging::MakeRich(save);
        save.achievementData.Repair();
    });
    // One step right leads from category 1 to 2, and cell1 is index 1. Coming back from the quest
    // must restore exactly these two values.
    Tap({"menuButton", "equip", "rightButton", "cell1"});
    Tap({"questButton"});
    // Copied now, because the run started further down is compared with it after the catalogue has
    // closed.
    const int quest = EquipListJob::JumpQuestID;
    ASSERT_TRUE(AwaitScreen("QuestDetail"));
    EXPECT_TRUE(Shows(Masters().questMaster.Get(quest).GetName()));
    pilot.Step(60);
    Back();
    ASSERT_TRUE(AwaitScreen("EquipList"));
    EXPECT_EQ(*EquipListJob::CurrentDispEquipCategory, 2);
    EXPECT_EQ(*EquipListJob::CurrentEquipIndex, 1);

    Tap({"questButton", "startButton", "selectButton", "questButton"});
    ASSERT_TRUE(pilot.Await("the board", [] { return LiveSave().sugorokuData.isPlay; }));
    EXPECT_EQ(LiveSave().sugorokuData.questId, quest);
    pilot.Step(100);
    EXPECT_FALSE(NaviJob::instance()->MenuDisp() || NaviJob::instance()->BackDisp()) << "as the quest opens";
    EXPECT_EQ(EquipListJob::instance(), nullptr);
    EXPECT_FALSE(Flick::instance()->IsPausedBy(Flick::PauseType::Menu));
}

/// The catalogue opens on its first category, and a jump from there comes back to it, whatever an earlier
/// visit was left on.
TEST_F(CatalogueTest, AJumpComesBackToTheCategoryThatItLeft) {
    constexpr int swordCategoryName = 651;
    Staging::Open(pilot, [](SaveData& save) {
        Staging::MakeRich(save);
        save.achievementData.Repair();
    });
    // Leaves the first visit on category 2, so that a category remembered from it would show up in
    // the final checks as 2 instead of 1.
    Tap({"menuButton", "equip", "rightButton"});
    Back();
    ASSERT_EQ(EquipListJob::instance(), nullptr);

    Tap({"menuButton", "equip"});
    ASSERT_TRUE(Offers("questButton"));
    Tap({"questButton"});
    ASSERT_TRUE(AwaitScreen("QuestDetail"));
    pilot.Step(60);
    Back();
    ASSERT_TRUE(AwaitScreen("EquipList"));
    pilot.Step(30);
    EXPECT_EQ(*EquipListJob::CurrentDispEquipCategory, 1);
    EXPECT_TRUE(Shows(swordCategoryName));
}

using ExtrasTest = MainMenuTest;

TEST_F(ExtrasTest, AGoalShowsOnlyTheLevelThatItIsAt) {
    Begin();
    constexpr auto goal = AchievementMaster::GoalType::TotalWinCount;
    const AchievementMaster& third = *Masters().achievementMaster.Find(
        [](const AchievementMaster& row) { return row.goal == goal && row.level == 3; });
    LiveSave().achievementData.GetDetail(goal) = {
        .goalType = goal, .level = 3, .value = third.goalVal - 1, .getLevel = 2};
    Tap({"menuButton", "achievement"});
    EXPECT_FALSE(Shows(third.GetName()));
    Tap({"cell2"});
    // Counted rather than only looked for, since a goal listed twice would also pass Shows.
    EXPECT_EQ(std::ranges::count(Sight::Take().texts, third.GetName()), 1);
    EXPECT_TRUE(Shows(fmt::format("{}　/　{}", third.goalVal - 1, third.goalVal)));
    Back();
    ExpectNothingLeftBehind();
}

TEST_F(ExtrasTest, ThePagerKeepsOnePageAndTakesItAlong) {
    Begin();
    const Node* layer = MenuLayers::Parent(Define::Layer::Menu0);
    Tap({"menuButton", "extras", "cell2"});
    pilot.Step(30);
    // The pager has moved on to its second page by now, so a single child means that the first
    // page was removed and not just hidden.
    ASSERT_EQ(layer->ChildCount(), 1);
    EXPECT_EQ(layer->Child(0)->name, "ExtraContentsChild2");
    EXPECT_TRUE(Flick::instance()->isPause());
    Back();
    EXPECT_EQ(layer->ChildCount(), 0);
    ExpectNothingLeftBehind();
}

TEST_F(ExtrasTest, TheCrystalExchangeLeavesTheBoardsStepAlone) {
    Begin(Staging::MakeRich);
    Tap({"menuButton", "exchangeCrystal"});
    EXPECT_TRUE(Offers("buyButton"));
    Back();
    ExpectNothingLeftBehind();
    EXPECT_EQ(LiveSave().sugorokuData.eventStep, 0);
}

}  // namespace
}  // namespace Ombrisel2
