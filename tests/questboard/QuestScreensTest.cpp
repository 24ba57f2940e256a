/*
 * Drives the quest screens through taps and frame steps and checks what they leave in the live
 * save, the run's event step and the screens' static result flags. A test typically stages a board
 * or an empty menu, adjusts the save, opens a screen and taps controls by name. The jobs are
 * singletons and their results are static, so a screen has to be gone or reopened before its next
 * outcome is read. The parameterised suite at the end repeats the quest detail in several
 * languages.
 */
#include "core/input/Flick.h"
#include "core/screen/CreatePrefab.h"
#include "pilot/BoardStaging.h"
#include "questboard/board/QuestMainJob.h"
#include "questboard/detail/QuestDetailJob.h"
#include "questboard/info/QuestInfoWindowJob.h"
#include "questboard/shop/BlacksmithMenuJob.h"
#include "questboard/shop/CheckPointPanelJob.h"
#include "questboard/shop/ShopMenuJob.h"
#include "questboard/shop/ShopPanelJob.h"
#include "questboard/versus/PopUpBattleResultJob.h"
#include "questboard/versus/VsScreenJob.h"
#include "shell/bar/NaviJob.h"
#include "shell/popup/PopUpRankUpJob.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

constexpr int forestQuest = 103;
// Has to be the level on which the staged board runs, because the ID of the level's own escape
// card is built from it.
constexpr int forestLevel = 2;
constexpr int forestBoss = 250;
constexpr int potion = 1;

class QuestScreensTest : public GameTest {
protected:
    // Returns the job on the newly created menu. Callers follow up with Initialize, which supplies
    // what the screen is to show.
    template <class T>
    static T* Open(std::string_view key) {
        return CreatePrefab::CreateMenu(key)->GetComponent<T>();
    }

    void StandOn(PanelEffect effect) { Staging::OpenBoardAt(pilot, forestQuest, effect); }

    // Taps in the given order, then lets 30 frames pass once, after the last tap. A failed
    // ASSERT_TRUE returns from this helper only: the remaining taps and the step are skipped,
    // while the calling test carries on to its own expectations.
    void TapAll(std::initializer_list<const char*> names) {
        for (const char* name : names) ASSERT_TRUE(pilot.Tap(name));
        pilot.Step(30);
    }

    static bool Offers(const char* control) { return Sight::Take().Find(control).has_value(); }
    // These accessors are static so that lambdas without captures, such as the Await conditions
    // and the afterFrame hook, can call them.
    static SugorokuData& TheRun() { return LiveSave().sugorokuData; }
    static PlayerData& Player() { return LiveSave().playerData; }
    static int Held(int itemId) { return LiveSave().itemDataList.GetItemCount(itemId); }
};

TEST_F(QuestScreensTest, TheShopSellsOnlyWhatIsConfirmedAndAffordable) {
    StandOn(PanelEffect::Start);
    const int price = Masters().itemMaster.Get(potion).gold, held = Held(potion);
    // Gold for three potions makes both outcomes reachable with a quantity of two: the first
    // purchase leaves one price, and the next costs two and is refused.
    Player().SetGold(3 * price);
    Open<ShopMenuJob>("ShopMenu")->Initialize(1);
    pilot.Step(30);
    EXPECT_FALSE(Offers("decreaseButton"));

    // Declining must neither buy nor reset the quantity, since the confirmed purchase below has to
    // deliver two potions without another tap on increaseButton.
    TapAll({"increaseButton", "buyButton", "noButton"});
    EXPECT_EQ(Held(potion), held);
    TapAll({"buyButton", "yesButton", "okButton"});
    // No yesButton is tapped here: a purchase that cannot be paid goes straight to a message with
    // okButton.
    TapAll({"buyButton", "okButton"});
    EXPECT_EQ(Held(potion), held + 2);
    EXPECT_EQ(Player().Gold(), price);

    pilot.Back();
    AwaitGone("ShopMenu");
    EXPECT_EQ(TheRun().eventStep, ShopStep::Done);
}

TEST_F(QuestScreensTest, TheCrystalShopSellsTheItemInFocusAndLeavesTheBoardsStepAlone) {
    Staging::OpenEmptyMenu(pilot, Staging::MakeRich);
    // Index 1 matches cell1 tapped below, so the purchase must follow the focus and not simply
    // take the first item.
    const ItemMaster& item =
        Masters().itemMaster.Get(ShopStock::OfCrystalShop(Player().UnlockChapter()).at(1));
    const int crystals = Player().Crystal(), held = Held(item.ID);
    Open<ShopMenuJob>("ExchangeItems")->Initialize(ShopMenuJob::crystalShopId);
    EXPECT_FALSE(NaviJob::instance()->MenuDisp());

    TapAll({"cell1"});
    TapAll({"buyButton", "yesButton", "okButton"});
    EXPECT_EQ(Held(item.ID), held + 1);
    EXPECT_EQ(Player().Crystal(), crystals - item.crystal);

    pilot.Back();
    AwaitGone("ExchangeItems");
    // The same job serves both shops, but this one is opened outside a board. It must not write
    // ShopStep::Done as the board's shop does on closing.
    EXPECT_EQ(TheRun().eventStep, 0);
    EXPECT_TRUE(NaviJob::instance()->MenuDisp());
    // A back action left behind here would outlive the closed screen.
    EXPECT_EQ(NaviJob::instance()->backAction.Count(), 0);
}

TEST_F(QuestScreensTest, TheBlacksmithStopsAtAPiecesCap) {
    StandOn(PanelEffect::Start);
    // The assignment yields the live list itself, so owned refers to the save and not to a copy.
    // Emptying it first makes the quest's piece the only one that can be enhanced.
    EquipDataList& owned = LiveSave().equipDataList = {};
    const int equipId = Masters().questMaster.Get(forestQuest).equip[0];
    CreatePrefab::CreateMenu("PanelDetail15");
    // With no equipment owned, yes leads to a message and the step stays at Ask, so the same panel
    // can be answered again after a piece is added.
    TapAll({"yesButton", "okButton"});
    EXPECT_EQ(TheRun().eventStep, ShopStep::Ask);

    owned.AddEquip(equipId);
    TapAll({"yesButton"});
    EXPECT_EQ(TheRun().eventStep, ShopStep::Menu);
    Open<BlacksmithMenuJob>("BlacksmithMenu")->Initialize();
    TapAll({"buyButton", "yesButton", "okButton"});
    EXPECT_EQ(owned.GetEquip(equipId)->Enhance(), 1);
    // One enhancement brings this piece to its cap, so the button has to disappear although the
    // menu is still open.
    EXPECT_FALSE(Offers("buyButton"));
}

TEST_F(QuestScreensTest, TheHealIsPaidInTheFrameInWhichItsStepIsWritten) {
    StandOn(PanelEffect::CheckPoint);
    // Five missing hit points cost five gold. A purse of 4 is therefore one short and gets the
    // message, while 5 pays exactly and ends at 0, which is what the hook below tests for.
    TheRun().GetLeaderCharacterData()->AddHP(-5);
    Player().SetGold(4);
    CreatePrefab::CreateMenu("PanelDetail04");
    TapAll({"yesButton", "okButton"});

    Player().SetGold(5);
    // Compares both sides as a condition that must hold in either direction: gold gone without the
    // Heal step fails, and so does the step without the payment. Checking only after the taps
    // would miss a frame in which the two disagree.
    pilot.afterFrame = [] { EXPECT_EQ(Player().Gold() == 0, TheRun().eventStep == CheckPointStep::Heal); };
    TapAll({"yesButton"});
    EXPECT_EQ(TheRun().eventStep, CheckPointStep::Heal);

    // Paying does not heal by itself in this sequence; the recover window is run afterwards, and
    // the hit points are checked once it has closed.
    Open<QuestInfoWindowJob>("QuestInfoWindow")->Initialize(QuestInfoWindowJob::WindowType::Recover);
    AwaitGone("QuestInfoWindow");
    EXPECT_TRUE(TheRun().GetLeaderCharacterData()->IsMaxHP());
}

TEST_F(QuestScreensTest, TheShippedDamagePanelsHurt) {
    Staging::OpenEmptyMenu(pilot);
    for (const SugorokuPanelMaster& panel : Masters().sugorokuPanelMaster) {
        // The sign is part of the data: a loss is stored as a negative percentage, so a zero or
        // positive row would not hurt.
        if (panel.effect == PanelEffect::Damage) EXPECT_LT(panel.effectParam, 0) << panel.ID;
    }
}

TEST_F(QuestScreensTest, SwipesStayPausedWhenRetiringIsDeclined) {
    StandOn(PanelEffect::Start);
    Open<QuestInfoWindowJob>("QuestInfoWindow")->Initialize(QuestInfoWindowJob::WindowType::QuestInfo);
    // The declined question closes above a window that is still open. Its closing must not lift
    // the pause that the window needs until Back closes it too.
    TapAll({"retireButton", "noButton"});
    EXPECT_TRUE(Flick::instance()->IsPausedBy(Flick::PauseType::Default));
    pilot.Back();
    AwaitGone("QuestInfoWindow");
    EXPECT_FALSE(Flick::instance()->IsPausedBy(Flick::PauseType::Default));
}

TEST_F(QuestScreensTest, SwipesStayPausedUnderTheMenuAfterAMessage) {
    StandOn(PanelEffect::Start);
    // Without crystals buyButton brings up a message with okButton only, which puts a second
    // pop-up over the shop and then removes it.
    Player().SetCrystal(0);
    TapAll({"menuButton", "exchangeCrystal", "buyButton", "okButton"});
    EXPECT_TRUE(Flick::instance()->isPause());
    pilot.Back();
    AwaitGone("ExchangeItems");
    pilot.Step(5);
    EXPECT_FALSE(Flick::instance()->isPause());
}

TEST_F(QuestScreensTest, RetiringLeavesNothingOfTheBoard) {
    // A run can be given up from the quest window, reached with Back on the board, or from the
    // screen before a battle. The second pass also shows that a board can be opened again after
    // the first retirement.
    for (const bool beforeBattle : {false, true}) {
        StandOn(PanelEffect::Enemy);
        if (beforeBattle) {
            Staging::SetEnemy(LiveSave(), forestBoss);
            Open<VsScreenJob>("VsScreen")->Initialize(false);
        } else {
            pilot.Back();
        }
        TapAll({beforeBattle ? "quitButton" : "retireButton", "yesButton"});
        ASSERT_TRUE(pilot.Await("the run's end", [] { return !TheRun().isPlay; }));
        // The run's flag drops before the check of the screens, so one more frame is allowed for
        // them to go.
        pilot.Step();
        EXPECT_FALSE(QuestMainJob::instance() || VsScreenJob::instance() || QuestInfoWindowJob::instance());
        // A save lock that survived the board would keep later changes from being saved.
        EXPECT_FALSE(SaveData::lockSave());
    }
}

TEST_F(QuestScreensTest, ThePreBattleScreenLeavesTheChosenFighterAndTroop) {
    StandOn(PanelEffect::Enemy);
    Staging::SetEnemy(LiveSave(), forestBoss);
    Open<VsScreenJob>("VsScreen")->Initialize(false);
    // One tap to the left wraps around in both choices: it ends on party place 2 and on troop
    // index 4, as the checks after the battle button show.
    TapAll({"charaChangeButtonLeft", "troopChangeButtonLeft", "editTroopButton"});
    EXPECT_TRUE(VsScreenJob::isEnd && VsScreenJob::gotoEdit);
    CharacterData& fighter = *TheRun().GetPartyCharacterData(2);
    // Leaving for the editor does not write the chosen troop into the fighter; that happens only
    // when the battle is started.
    EXPECT_EQ(fighter.currentTroopIndex, 0);

    // Empties the chosen troop between the two visits, as an edit could. No change button is
    // tapped on the second visit, so the fighter and index 4 must have been kept from the first,
    // and the hit points must fit the total with the emptied troop.
    fighter.troopData5 = {};
    Open<VsScreenJob>("VsScreen")->Initialize(false);
    TapAll({"battleButton"});
    EXPECT_FALSE(VsScreenJob::gotoEdit || VsScreenJob::isEscape);
    EXPECT_EQ(LiveSave().battleData.characterId, fighter.characterId);
    EXPECT_EQ(fighter.currentTroopIndex, 4);
    EXPECT_EQ(fighter.hp, fighter.TotalHP(4));
}

TEST_F(QuestScreensTest, OnlyALevelsOwnEscapeCardIsUsedUp) {
    // For level 2 the level's card is 2000 + 2 = 2002.
    constexpr int generalCard = 2000, levelCard = generalCard + forestLevel;
    StandOn(PanelEffect::Enemy);
    Staging::SetEnemy(LiveSave(), forestBoss);
    // Escape is refused on a level that has not been cleared.
    QuestDataList::GetCurrentData().clearCount = 1;
    ItemDataList& items = LiveSave().itemDataList;
    items.GetItem(generalCard)->SetCount(1);
    items.GetItem(levelCard)->SetCount(1);
    const auto escape = [&](const char* answer) {
        Open<VsScreenJob>("VsScreen")->Initialize(false);
        TapAll({"escapeButton", answer});
        // Both flags are static and still true from the previous escape, so the final call can
        // return false only if opening the screen resets them.
        return VsScreenJob::isEnd && VsScreenJob::isEscape;
    };

    EXPECT_TRUE(escape("yesButton"));
    // With one of each in hand the general card is preferred and not consumed, so the total stays
    // 2. Once it is taken away, the level's card is used and drops to 0.
    EXPECT_EQ(Held(generalCard) + Held(levelCard), 2);
    items.AddItemCount(generalCard, -1);
    EXPECT_TRUE(escape("yesButton"));
    EXPECT_EQ(Held(levelCard), 0);
    EXPECT_FALSE(escape("okButton"));
}

TEST_F(QuestScreensTest, TheResultCreditsEverythingAndHealsAtARankUp) {
    StandOn(PanelEffect::Enemy);
    Staging::SetEnemy(LiveSave(), forestBoss);
    BattleData& battle = LiveSave().battleData;
    // Nine entries with the same ID must count as nine potions and not collapse into one.
    battle.gotItems.assign(9, potion);
    battle.stealGold = 70;
    CharacterData& fighter = *TheRun().GetLeaderCharacterData();
    // Starting from 1 hit point means that full health at the end has to come from the rank-up.
    fighter.SetHP(1);
    // The copy takes the experience first and so provides the expected rank and exp without
    // touching the fighter. The assertion also ensures that this battle does cause a rank-up.
    CharacterData expected = fighter;
    ASSERT_TRUE(expected.AddExp(battle.GetExp()));
    const int gold = Player().Gold(), held = Held(potion);

    Staging::Run(PopUpBattleResultJob::ShowPopup());
    // Back moves the result along page by page. The limit of 200 rounds turns a pop-up that never
    // closes into a failed expectation instead of an endless loop.
    for (int i = 0; i < 200 && PopUpBattleResultJob::instance(); ++i) {
        pilot.Back();
        pilot.Step(10);
    }
    EXPECT_FALSE(PopUpBattleResultJob::instance());
    EXPECT_EQ(std::pair(fighter.rank, fighter.exp), std::pair(expected.rank, expected.exp));
    EXPECT_TRUE(fighter.IsMaxHP());
    EXPECT_EQ(Player().Gold(), gold + 70);
    EXPECT_EQ(Held(potion), held + 9);
}

TEST_F(QuestScreensTest, TheNewRankShowsHalfASecondAfterItsPopUp) {
    StandOn(PanelEffect::Enemy);
    Staging::SetEnemy(LiveSave(), forestBoss);
    CharacterData& fighter = *TheRun().GetLeaderCharacterData();
    const int rank = fighter.rank;
    ASSERT_TRUE(CharacterData(fighter).AddExp(LiveSave().battleData.GetExp()));

    Staging::Run(PopUpBattleResultJob::ShowPopup());
    ASSERT_TRUE(pilot.Await("the rank-up", [] { return PopUpRankUpJob::instance() != nullptr; }));
    // The save already holds the new rank while the label still shows the old one; only the
    // display is delayed.
    EXPECT_GT(fighter.rank, rank);
    const Label& shown = *PopUpBattleResultJob::instance()->node()->Find("charaRank")->GetComponent<Label>();
    const std::string before = shown.Text();
    int frames = 0;
    // Counts single frames until the text changes. Half a second is 30 frames at 60 per second,
    // with two frames of tolerance; the cap of 120 lets a label that never changes fail the check
    // below.
    for (; shown.Text() == before && frames < 120; ++frames) pilot.Step();
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_TRUE(PopUpRankUpJob::instance());
}

TEST_F(QuestScreensTest, ANewQuestOpensOnlyAtItsChaptersLevelAndForItsTicket) {
    constexpr int chapter = 5, sideQuest = 411;
    Staging::OpenEmptyMenu(pilot, Staging::MakeRich);
    // Tickets of one quest type have consecutive IDs, one for each chapter, so chapter 5 lies 4
    // above the type's first.
    const int ticket =
        Define::questTicketItemIds.at(ToInt(Masters().questMaster.Get(sideQuest).questType)) + chapter - 1;
    LiveSave().itemDataList.GetItem(ticket)->SetCount(0);
    Open<QuestDetailJob>("QuestDetail")->Initialize(chapter, sideQuest, true);
    // Cells count from 0: cell3 is level 4, which offers no start in chapter 5, and cell4 is level
    // 5, which does.
    TapAll({"cell3"});
    EXPECT_FALSE(Offers("startButton"));
    TapAll({"cell4"});
    TapAll({"startButton", "okButton"});
    EXPECT_FALSE(QuestDetailJob::isSelected);

    LiveSave().itemDataList.AddItemCount(ticket, 1);
    TapAll({"startButton"});
    EXPECT_TRUE(QuestDetailJob::isSelected && !QuestDetailJob::isCancel);
    EXPECT_EQ(*QuestDetailJob::questLevel, chapter);
    EXPECT_FALSE(QuestDetailChildJob::instance());
}

TEST_F(QuestScreensTest, TheDetailNamesAClearRewardOfEquipmentOrGold) {
    Staging::OpenEmptyMenu(pilot);
    for (const RewardType type : {RewardType::Equip, RewardType::Gold}) {
        const QuestMaster& quest =
            *Masters().questMaster.Find([=](const QuestMaster& row) { return row.rewardType == type; });
        Open<QuestDetailJob>("QuestDetail")->Initialize(1, quest.ID, true);
        pilot.Step(30);
        const bool isGold = type == RewardType::Gold;
        const Node* row =
            QuestDetailChildJob::instance()->node()->Find(isGold ? "clearRewardGold" : "clearRewardEquip");
        EXPECT_TRUE(row->IsActive());
        // The meaning of rewardId depends on the type: for gold it is the amount itself, for
        // equipment the ID of a row whose name is shown.
        EXPECT_EQ(row->Find(isGold ? "rewardGold" : "equipName")->GetComponent<Label>()->Text(),
                  isGold ? std::to_string(quest.rewardId)
                         : Masters().equipMaster.Get(quest.rewardId).GetNameText());
        pilot.Back();
        AwaitGone("QuestDetail");
    }
}

TEST_F(QuestScreensTest, AFigureRewardsSpellIsPricedAtItsBaseCost) {
    Staging::OpenEmptyMenu(pilot);
    const QuestMaster& quest = *Masters().questMaster.Find([](const QuestMaster& row) {
        if (row.rewardType != RewardType::Figure) return false;
        const SpellMaster* spell = Masters().figureMaster.Get(row.rewardId).GetSpell(0);
        // The quest must have a spell whose cost grows with its level, or the base cost and a
        // raised cost would look alike. The text for the consume type must exist because the label
        // puts it before the number.
        return spell && spell->mpLvUpRate > 0 && !spell->GetConsumeTypeText().empty();
    });
    const SpellMaster& spell = *Masters().figureMaster.Get(quest.rewardId).GetSpell(0);
    Open<QuestDetailJob>("QuestDetail")->Initialize(1, quest.ID, true);
    pilot.Step(30);
    // A level above 1 is chosen so that a price wrongly scaled with the quest level would show.
    QuestDetailChildJob::instance()->SetLevel(3);
    const Node* pane = QuestDetailChildJob::instance()->node()->Find("clearRewardFigure");
    EXPECT_THAT(pane->Find("spellCost")->GetComponent<Label>()->Text(),
                testing::EndsWith(fmt::format(" {}", spell.mp)));
}

class QuestDetailLanguageTest : public GameTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    // The language is handed to the base constructor, so it is set before the test body opens its
    // first screen.
    QuestDetailLanguageTest() : GameTest({.language = GetParam()}) {}
};

INSTANTIATE_TEST_SUITE_P(Each, QuestDetailLanguageTest,
                         testing::Values(SystemLanguage::Japanese, SystemLanguage::Other,
                                         SystemLanguage::ChineseSimplified,
                                         SystemLanguage::ChineseTraditional));

TEST_P(QuestDetailLanguageTest, EveryQuestFitsAtEveryLevel) {
    Staging::OpenEmptyMenu(pilot, Staging::MakeRich);
    for (const QuestMaster& quest : Masters().questMaster) {
        CreatePrefab::CreateMenu("QuestDetail")
            ->GetComponent<QuestDetailJob>()
            ->Initialize(1, quest.ID, true);
        pilot.Step(20);
        for (int level = 1; level <= Define::maxChapter; ++level) {
            QuestDetailChildJob::instance()->SetLevel(level);
            // Layout is called directly after SetLevel, so the labels are measured with the texts
            // of this level before the next change.
            for (Label* label : QuestDetailChildJob::instance()->node()->GetComponentsInChildren<Label>())
                label->Layout();
            pilot.Step();
        }
        pilot.Back();
        AwaitGone("QuestDetail");
        // Back counts as cancelling, and the next quest is opened only after the old window has
        // gone.
        EXPECT_TRUE(QuestDetailJob::isCancel);
    }
}

}  // namespace

}  // namespace Ombrisel2
