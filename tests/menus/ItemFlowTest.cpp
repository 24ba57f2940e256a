/*
 * Uses items through the menu and checks the stock, the values they change and the screens left
 * open. OpenWithOnly reduces the stock to one kind of item and opens the menu, so that item is the
 * one on show and no cell has to be tapped. Items that work only during a run need PretendARun or
 * a staged board beforehand. Expected gains come from the item master, so the tests hold when the
 * amounts in the table change.
 */
#include "flow/GameFlowType.h"
#include "menus/item/UseItem.h"
#include "support/MainMenuTest.h"

namespace Ombrisel2 {
namespace {

constexpr int potion = 1, picnic = 4, salts = 6, purse = 11, geode = 16, notes = 21, rod = 31;
constexpr int medal = 101, strangersMedal = 102, pie = 111, tea = 121, flag = 131;
constexpr int textNoItems = 869;

class ItemFlowTest : public MainMenuTest {
protected:
    static CharacterData& Hero() { return *LiveSave().characterDataList.GetCharacterData(1); }
    static int Held(int itemId) { return LiveSave().itemDataList.GetItemCount(itemId); }
    static int Amount(int itemId) { return Masters().itemMaster.Get(itemId).effectParam; }

    void OpenWithOnly(int itemId, int count) {
        LiveSave().itemDataList.itemDataList.clear();
        LiveSave().itemDataList.AddItemCount(itemId, count);
        Tap({"menuButton", "items"});
    }

    // Sets only the save's fields and opens no board, which is enough for the menu to treat the
    // game as a run. The party holds character 1, the one that Hero() returns.
    static void PretendARun() {
        SugorokuData& run = LiveSave().sugorokuData;
        run.isPlay = true;
        run.questId = run.questLevel = run.chapterId = 1;
        run.party = {1, 0, 0};
    }

    // To be called once the last piece is used up: the menu then shows its empty text, and one
    // more tap on OK must close everything.
    void ExpectTheLastItemGone() {
        EXPECT_TRUE(Shows(textNoItems));
        Tap({"okButton"});
        ExpectNothingLeftBehind();
    }
};

TEST_F(ItemFlowTest, UsesAWholeStockAtOnce) {
    // Each case carries a function rather than a value, because the same reading is taken before
    // and after the item is used.
    const std::pair<int, int (*)()> cases[] = {
        {purse, [] { return LiveSave().playerData.Gold(); }},
        {geode, [] { return LiveSave().playerData.Crystal(); }},
        {medal, [] { return Hero().addRank; }},
        {pie, [] { return Hero().bonusHp; }},
        {tea, [] { return Hero().bonusMp; }},
        {flag, [] { return Hero().cost; }},
    };
    for (const auto& [item, measure] : cases) {
        SCOPED_TRACE(item);
        Begin();
        const int before = measure();
        OpenWithOnly(item, 3);
        Tap({"useAllButton", "yesButton"});
        EXPECT_EQ(measure(), before + 3 * Amount(item));
        Tap({"okButton"});
        EXPECT_TRUE(Shows(textNoItems));
    }
}

TEST_F(ItemFlowTest, TheCountGoesRoundAndNoReturnsToIt) {
    Begin();
    OpenWithOnly(purse, 5);
    EXPECT_TRUE(Shows("NEW"));
    // The count starts at 1. With 5 held, decreasing wraps to 5 and increasing wraps back to 1,
    // and answering no returns to the count without using anything.
    Tap({"useButton", "decreaseButton", "increaseButton", "useButton", "noButton"});
    EXPECT_EQ(Held(purse), 5);
    // Goes on from the count of 1: two decreases give 5 and then 4, so 4 are used and 1 is left.
    Tap({"decreaseButton", "decreaseButton", "useButton", "yesButton", "okButton"});
    EXPECT_EQ(Held(purse), 1);
    EXPECT_FALSE(Shows("NEW"));
    Tap({"useButton"});
    EXPECT_FALSE(Offers("increaseButton") || Offers("decreaseButton"));
}

TEST_F(ItemFlowTest, HealsAndRevivesDuringARun) {
    Begin();
    PretendARun();
    // Raises the maximum so that the healing further down is not cut off by it. The last check
    // adds up the full amounts.
    Hero().bonusHp = 200;
    Hero().hp = 0;
    OpenWithOnly(salts, 1);
    Tap({"useButton", "useButton", "okButton"});
    // Half of the total, rounded up: a total of 301 revives with 151.
    const int revived = (Hero().TotalHP() + 1) / 2;
    EXPECT_EQ(Hero().hp, revived);
    ExpectTheLastItemGone();

    OpenWithOnly(potion, 2);
    Tap({"useButton", "useButton", "useButton", "okButton"});
    EXPECT_TRUE(Sight::Take().HasScreen("UseItemSelect")) << "it offers another of the same";
    Tap({"useButton", "useButton", "okButton"});
    ExpectTheLastItemGone();

    OpenWithOnly(picnic, 1);
    Tap({"useButton", "useButton", "yesButton", "okButton"});
    EXPECT_EQ(Hero().hp, revived + 2 * Amount(potion) + Amount(picnic));
}

TEST_F(ItemFlowTest, ExperienceIsToldBeforeTheNewRank) {
    Begin();
    const int rank = Hero().rank;
    OpenWithOnly(notes, 1);
    Tap({"useButton", "useButton", "useButton"});
    // The message about the experience is still open here. The rank may rise only once it is
    // closed, and the popup for the new rank follows.
    EXPECT_EQ(Hero().rank, rank);
    Tap({"okButton"});
    EXPECT_GT(Hero().rank, rank);
    EXPECT_TRUE(Sight::Take().HasScreen("PopupRankUp"));
    Tap({"okButton"});
    ExpectTheLastItemGone();
}

TEST_F(ItemFlowTest, ARodOpensOnlyTheChestsThatAreLeft) {
    Staging::Open(pilot, [](SaveData& save) {
        save.playerData.playedStartCutScene = true;
        PretendARun();
        save.sugorokuData.questId = 11;
        save.sugorokuData.isStartup = true;
    });
    ASSERT_TRUE(DismissUntil([] { return Offers("advanceDirectionDisplay"); }));
    const int chests = UseItem::GetNotGotChestCount();
    // The rods are meant to outnumber the chests, so the chests and not the stock limit the count.
    // With 6 chests left, 6 rods are used and 44 remain.
    ASSERT_GE(chests, 2);

    OpenWithOnly(rod, 50);
    Tap({"useButton", "decreaseButton"});
    EXPECT_FALSE(Offers("increaseButton"));
    Tap({"useButton", "yesButton"});
    ASSERT_TRUE(DismissUntil([] { return Sight::Take().HasScreen("ItemMenu"); }));
    EXPECT_EQ(UseItem::GetNotGotChestCount(), 0);
    EXPECT_EQ(Held(rod), 50 - chests);
    EXPECT_FALSE(UseItem::CanUseState(rod));
}

TEST_F(ItemFlowTest, AnItemThatCannotBeUsedHasNoLiveButton) {
    // No run is going on here, which is what the potion and the rod need in the tests above.
    for (const int item : {potion, rod, strangersMedal}) {
        Begin();
        OpenWithOnly(item, 2);
        EXPECT_TRUE(Sight::Take().HasScreen("ItemMenu"));
        EXPECT_FALSE(Offers("useButton") || Offers("useAllButton")) << item;
    }
}

TEST_F(ItemFlowTest, BackAndCloseLeaveCleanlyFromEveryDepth) {
    Begin();
    for (int depth = 0; depth < 3; ++depth) {
        for (const bool closeAll : {true, false}) {
            SCOPED_TRACE(testing::Message() << depth << (closeAll ? " close" : " back"));
            OpenWithOnly(notes, 2);
            for (int i = 0; i < depth; ++i) Tap({"useButton"});
            // Below the top level a single step back returns to the item menu from any depth, and
            // the Back that follows closes the menu itself.
            if (!closeAll && depth > 0) Back();
            closeAll ? Tap({"backAllButton"}) : Back();
            ExpectNothingLeftBehind();
            EXPECT_EQ(Held(notes), 2);
            // The flow type is static and outlives the menu, so it has to be checked apart from
            // the screens.
            EXPECT_EQ(*GameFlow::currentGameFlowType, GameFlow::GameFlowType::Default);
        }
    }
}

}  // namespace
}  // namespace Ombrisel2
