/*
 * Plays the troop editing sequence from character selection through the editor and figure detail
 * to the choice of equipment, and compares the screens with the save. Begin notes how many back
 * handlers are registered and starts the sequence, Tap walks through it, and ExpectNothingLeft
 * checks that it closed its screens and gave back the navigation and swipes. Edits reach the save
 * when the editor is left, so tests look at it before and after. The last two tests open the
 * character selection directly and read its static results.
 */
#include "core/input/Flick.h"
#include "core/screen/CreatePrefab.h"
#include "flow/TroopFlow.h"
#include "menus/party/FigureDetailJob.h"
#include "menus/party/TroopEditJob.h"
#include "shell/bar/NaviJob.h"
#include "shell/bar/TutorialCursor.h"
#include "support/GameTest.h"

namespace Ombrisel2 {

namespace {

using SelectType = CharacterSelectJob::SelectType;
using testing::ElementsAre;

constexpr int footman = 1;
constexpr int herbalist = 2;
constexpr int wrenFigure = 101;
constexpr int copperSword = 41;

class TroopFlowTest : public GameTest {
protected:
    static CharacterData& Wren() { return *LiveSave().characterDataList.GetCharacterData(1); }
    // Counts a figure over all its levels in the stored troop, not in the copy that an open editor
    // is changing.
    static int Units(int figureId, int troop = 0) {
        return Wren().GetTroop(troop)->FindTroopFigureData(figureId).FigureCountAll();
    }
    static bool Shows(int textId) { return Sight::Take().HasText(TextMaster::GetText(textId)); }
    static bool Offers(const std::string& control) { return Sight::Take().Find(control).has_value(); }

    // Puts the save inside quest 1 at level 1 with character 1 as the whole party. Its signature
    // lets it be passed as the preparation of a menu.
    static void EnterFirstQuest(SaveData& save) {
        save.sugorokuData.isPlay = true;
        save.sugorokuData.questId = save.sugorokuData.questLevel = 1;
        save.sugorokuData.party = {1, 0, 0};
    }

    // The handlers are counted before the sequence can add its own, which gives ExpectNothingLeft
    // its baseline. Call this first in every round of a test.
    void Begin(SelectType type = SelectType::RootEdit, int characterId = GameFlow::anyCharacter) {
        handlers = NaviJob::instance()->backAction.Count();
        Staging::Run(GameFlow::TroopEditSequence(type, characterId, 0));
    }

    // Taps one control after another, with 40 steps for the screen to follow. A failed assertion
    // leaves this function but not the calling test, which goes on to its next line.
    void Tap(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            ASSERT_TRUE(pilot.Tap(control)) << control;
            pilot.Step(40);
        }
    }

    // Holds after a sequence has ended: no screen of it is open, swipes are not paused, and the
    // back handlers are down to the number noted by Begin.
    void ExpectNothingLeft() {
        pilot.Step(30);
        for (const char* screen : {"CharaSelect", "TroopEdit", "FigureDetail", "ChangeEquip"}) {
            EXPECT_FALSE(Sight::Take().HasScreen(screen)) << screen;
        }
        EXPECT_FALSE(Flick::instance()->isPause());
        EXPECT_FALSE(NaviJob::instance()->BackAllDisp());
        EXPECT_EQ(NaviJob::instance()->backAction.Count(), handlers);
    }

    int handlers = 0;
};

TEST_F(TroopFlowTest, AnEditIsStoredOnLeavingAndHealsOnlyOutsideAQuest) {
    for (const bool inQuest : {false, true}) {
        Staging::OpenEmptyMenu(pilot, inQuest ? EnterFirstQuest : Staging::Prepare());
        const int hp = Wren().hp;
        Begin();
        Tap({"editButton", "cell1", "inTroopFigureAmountUp0"});
        // The editor already shows one herbalist, but the save does not have it until the editor
        // is left.
        EXPECT_EQ(Units(herbalist), 0);
        Tap({"backButton", "backButton"});
        EXPECT_EQ(Units(herbalist), 1);
        EXPECT_GT(Wren().TotalHP(), hp);
        // The larger troop raises the total in both rounds. Outside a quest the hit points rise
        // with it, inside one they keep their old value.
        EXPECT_EQ(Wren().hp, inQuest ? hp : Wren().TotalHP());
        ExpectNothingLeft();
    }
}

TEST_F(TroopFlowTest, TheEditorShowsTheHitPointsThatALighterTroopWouldTakeAway) {
    Staging::OpenEmptyMenu(pilot, EnterFirstQuest);
    const int hp = Wren().hp;
    // Starting at full hit points makes sure that the loss of a footman pushes the total below
    // them.
    ASSERT_EQ(hp, Wren().TotalHP());
    CharacterData lighter = Wren();
    // The change is made on a copy of the character, which yields the expected total without
    // touching the save.
    lighter.GetTroop(0)->FindTroopFigureData(footman).AddFigureCount(1, -1);
    ASSERT_LT(lighter.TotalHP(), hp);

    Begin();
    Tap({"editButton", "cell0", "inTroopFigureAmountDown0"});
    // For a moment the current value is greater than the total, because the editor announces the
    // loss before it is applied.
    EXPECT_TRUE(Sight::Take().HasText(fmt::format("{}/{}", hp, lighter.TotalHP())));
    Tap({"backButton", "backButton"});
    EXPECT_EQ(Wren().hp, lighter.TotalHP()) << "what was shown is taken once the troop is stored";
    ExpectNothingLeft();
}

TEST_F(TroopFlowTest, EachBrokenRuleIsRefusedAndTheEditorStaysOpen) {
    // Seven footmen fit a cost of 21 but not one of 20. The first row thus breaks two rules and
    // reports 802, which shows that cost is checked before number. The last row has an own figure
    // unlocked that its troop of 8 footmen lacks.
    const struct {
        int text, footmen, cost;
        bool hasOwnFigure;
    } cases[] = {{802, 7, 20, false}, {803, 7, 21, false}, {806, 33, 999, false}, {804, 8, 999, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        Staging::OpenEmptyMenu(pilot, [&](SaveData& save) {
            Wren().cost = each.cost;
            Wren().troopData = {};
            Wren().troopData.FindTroopFigureData(footman).AddFigureCount(1, each.footmen);
            if (each.hasOwnFigure) save.unlockFigureData.Insert(wrenFigure, 1);
        });
        const TroopData before = Wren().troopData;
        Begin();
        Tap({"editButton", "backAllButton"});
        EXPECT_TRUE(Shows(each.text));
        const TroopEditJob* editor = TroopEditJob::instance();
        pilot.Back();
        pilot.Step(60);
        EXPECT_FALSE(Shows(each.text));
        // The same object as before: the back key closed the message without closing and reopening
        // the editor.
        EXPECT_EQ(TroopEditJob::instance(), editor);

        Tap({"backButton"});
        EXPECT_TRUE(Shows(each.text));
        Tap({"okButton"});
        EXPECT_TRUE(Offers("figureDetailButton"));
        EXPECT_EQ(Wren().troopData, before);
    }
}

TEST_F(TroopFlowTest, BeforeABattleARefusedTroopIsDropped) {
    Staging::OpenEmptyMenu(pilot, EnterFirstQuest);
    const TroopData before = Wren().troopData;
    // This way in starts in the editor of character 1, with no selection screen behind it. That is
    // why a refusal ends the sequence here instead of keeping the editor open.
    Begin(SelectType::Edit, 1);
    Tap({"inTroopFigureAmountDown0", "inTroopFigureAmountDown0", "inTroopFigureAmountDown0", "backButton"});
    EXPECT_TRUE(Shows(803));
    Tap({"okButton"});
    ExpectNothingLeft();
    EXPECT_EQ(Wren().troopData, before);
    EXPECT_FALSE(NaviJob::instance()->BackDisp());
}

TEST_F(TroopFlowTest, AReserveTroopIsNamedInPlainTextAndEditedApart) {
    Staging::OpenEmptyMenu(pilot, Staging::MakeRich);
    Begin();
    Tap({"troopChangeButtonLeft", "troopNameInput"});
    // Enough presses to empty the name that the troop already has.
    for (int i = 0; i < 20; ++i) pilot.Hit(Key::Backspace);
    pilot.Type("{0}[-]iGold and far too long");
    pilot.Hit(Key::Enter);
    // The name is cut after 12 characters, and its braces and brackets stay as typed instead of
    // being read as a format or as markup.
    EXPECT_EQ(Wren().GetTroop(4)->troopName, "{0}[-]iGold ");

    Tap({"editButton", "cell1", "levelRow0", "inTroopFigureAmountUp0", "backAllButton"});
    // One step to the left of troop 0 wraps round to troop 4, and the edit must not show up in
    // troop 0.
    EXPECT_EQ(Units(herbalist, 4), 1);
    EXPECT_EQ(Units(herbalist, 0), 0);
    ExpectNothingLeft();
}

TEST_F(TroopFlowTest, TheEditorComesBackToTheFigureAndLevelThatItLeft) {
    Staging::OpenEmptyMenu(pilot, Staging::MakeRich);
    Begin();
    Tap({"editButton", "sortButton", "cell2", "levelRow1", "figureDetailButton"});
    // Read while the detail screen is open. The editor keeps figure, level and sort order in
    // static members, so they outlive the trip to another screen.
    const int figureId = TroopEditJob::dispFigureId;
    Tap({"backButton", "figureDetailButton"});
    EXPECT_EQ(TroopEditJob::dispFigureId, figureId);
    // Rows count from 0 and levels from 1, so levelRow1 is level 2.
    EXPECT_EQ(TroopEditJob::dispFigureLevel, 2);
    EXPECT_EQ(*TroopEditJob::lastSortType, FigureSortType::Get);
}

TEST_F(TroopFlowTest, APieceIsComparedEquippedAndRemoved) {
    Staging::OpenEmptyMenu(pilot, [](SaveData& save) { save.equipDataList.AddEquip(copperSword); });
    const auto arrowShows = [](const char* arrow) {
        return FigureDetailJob::instance()->node()->Find("figureParam0")->Find(arrow)->IsActive();
    };
    const auto worn = [] { return Wren().troopData.Find(footman)->equipId; };
    Begin();
    Tap({"editButton", "figureDetailButton", "equipSlot1"});
    EXPECT_TRUE(Shows(874));
    Tap({"okButton", "equipSlot0"});
    EXPECT_TRUE(arrowShows("up"));
    EXPECT_FALSE(Offers("backAllButton"));
    Tap({"backButton"});
    // Leaving the choice without equipping takes the comparison back.
    EXPECT_FALSE(arrowShows("up"));
    Tap({"equipSlot0", "equipButton", "backAllButton"});
    EXPECT_EQ(worn(), copperSword);
    ExpectNothingLeft();

    Begin();
    Tap({"editButton", "figureDetailButton", "equipSlot0"});
    // The sword is now worn, and compared with itself it is neither better nor worse.
    EXPECT_FALSE(arrowShows("up") || arrowShows("down"));
    Tap({"removeButton", "backButton", "backButton", "backAllButton"});
    EXPECT_EQ(worn(), 0);
    ExpectNothingLeft();
}

TEST_F(TroopFlowTest, ASlotsCapIsBoughtAStepAtATimeAndKeepsRarerPiecesOut) {
    constexpr int slot = 2;
    int armourId = 0;
    Staging::OpenEmptyMenu(pilot, [&](SaveData& save) {
        const int category = Masters().figureMaster.Get(footman).equipCategory[slot];
        // The piece has the category of the slot and rarity 5, so nothing but the cap can keep it
        // out. The lookup is not checked for null, so the data must contain such a piece.
        armourId = Masters()
                       .equipMaster
                       .Find([&](const EquipMaster& piece) {
                           return piece.categoryID == category && piece.rarity == 5;
                       })
                       ->ID;
        save.equipDataList.AddEquip(armourId);
        save.unlockFigureData.Insert(footman, 2);
        // The first step costs 500. The 999 left over are one short of the 1000 for the second,
        // which brings up message 811.
        save.playerData.SetGold(500 + 999);
    });
    const auto cap = [] {
        return LiveSave().unlockFigureData.GetUnlockFigureLevelData(footman)->GetEquipRarity(slot);
    };
    PlayerData& player = LiveSave().playerData;
    Begin();
    Tap({"editButton", "figureDetailButton", "equipSlot2", "noButton"});
    EXPECT_EQ(cap(), 0);
    Tap({"equipSlot2", "yesButton", "okButton", "equipSlot2", "equipButton"});
    // The slot's cap is 1 after one step, and a piece of rarity 5 is still refused.
    EXPECT_TRUE(Shows(876));
    Tap({"okButton", "getButton", "yesButton"});
    EXPECT_TRUE(Shows(811));
    EXPECT_EQ(cap(), 1);
    EXPECT_EQ(player.Gold(), 999);

    // The exact price of steps 2 to 5, 7000 in all, so the gold must end at 0.
    player.SetGold(1000 + 1500 + 2000 + 2500);
    Tap({"okButton"});
    for (int step = 2; step <= 5; ++step) Tap({"getButton", "yesButton", "okButton"});
    // At 5 the cap is complete and there is no further step to buy.
    EXPECT_FALSE(Offers("getButton"));
    Tap({"equipButton", "backAllButton"});
    EXPECT_EQ(cap(), 5);
    EXPECT_EQ(player.Gold(), 0);
    EXPECT_EQ(Wren().troopData.Find(footman)->equipId, armourId);
}

/// The pointer's sentence stands clear of the control that it points at, and below it when asked to.
void ExpectSentenceClearOf(const char* control, bool below) {
    const std::optional<Rect> world = TutorialCursor::SentenceBounds();
    const std::optional<Control> target = Sight::Take().Find(control);
    ASSERT_TRUE(world && target) << control;
    // World y grows upwards and screen y downwards, so the upper left corner in the world, min.x
    // with max.y, becomes the smallest corner on the screen.
    const Rect sentence{WorldToScreen({world->min.x, world->max.y}),
                        WorldToScreen({world->max.x, world->min.y})};
    EXPECT_TRUE(sentence.Intersect(target->box).IsEmpty()) << control;
    if (below) EXPECT_GE(sentence.min.y, target->box.max.y) << control;
}

TEST_F(TroopFlowTest, FollowingTheHandCompletesBothTutorials) {
    using Type = TutorialCursor::Type;
    for (const Type type : {Type::Equip, Type::Figure}) {
        Staging::OpenEmptyMenu(pilot, [](SaveData& save) {
            EnterFirstQuest(save);
            save.equipDataList.AddEquip(copperSword);
        });
        // The swipes are paused as the tutorial would have them. ExpectNothingLeft later finds
        // them released, so finishing the tutorial has to lift this pause.
        Flick::Pause(true, Flick::PauseType::Tutorial);
        TutorialCursor::StartTutorial(type);
        // The first two steps of the pointer are shown by hand, since the sequence takes over
        // after them.
        for (const int step : {0, 1}) TutorialCursor::DispCursor(type, step);
        Begin();
        // Where the sentence would hide what it speaks of (the count, what the slot holds), it stands below.
        const auto follow = [this](int words, const char* control, bool below = false) {
            pilot.Step(40);
            EXPECT_TRUE(Shows(words)) << control;
            ExpectSentenceClearOf(control, below);
            Tap({control});
        };
        if (type == Type::Equip) {
            follow(21102, "editButton");
            follow(21103, "figureDetailButton");
            follow(21104, "equipSlot0", true);
            follow(21105, "equipButton");
            follow(21106, "backAllButton");
            EXPECT_EQ(Wren().troopData.Find(footman)->equipId, copperSword);
        } else {
            follow(21112, "editButton");
            follow(21113, "cell1");
            // The same sentence has to stand before each of the three taps, and it gives way to
            // the next one once three herbalists are in.
            for (int i = 0; i < 3; ++i) follow(21114, "inTroopFigureAmountUp0", true);
            follow(21115, "backAllButton");
            EXPECT_EQ(Units(herbalist), 3);
        }
        ExpectNothingLeft();
    }
}

TEST_F(TroopFlowTest, APartyIsHandedOverInTheOrderOfItsChoosing) {
    Staging::OpenEmptyMenu(pilot, Staging::MakeRich);
    CreatePrefab::CreateMenu("CharaSelect");
    CharacterSelectJob::instance()->Initialize(SelectType::Party, 0, 0);
    CharacterSelectJob::instance()->SetQuest(1, 1);
    Tap({"cell2"});
    EXPECT_FALSE(Offers("questButton"));
    // Cells count from 0 and characters from 1, so this picks 3, 1 and 2. The party is then full,
    // and the fourth cell offers no selection.
    Tap({"selectButton", "cell0", "selectButton", "cell1", "selectButton", "cell3"});
    EXPECT_FALSE(Offers("selectButton"));
    Tap({"cell1", "removeButton", "questButton"});
    EXPECT_TRUE(CharacterSelectJob::selectYes);
    // Removing character 2 closes the gap and keeps the order of choosing, not that of the list.
    EXPECT_THAT(*CharacterSelectJob::selectParty, ElementsAre(3, 1));
}

TEST_F(TroopFlowTest, AnItemIsOfferedOnlyToThoseWhomItHelps) {
    constexpr int potion = 1;
    Staging::OpenEmptyMenu(pilot, Staging::MakeRich);
    LiveSave().characterDataList.GetCharacterData(2)->SetHP(1);
    CreatePrefab::CreateMenu("CharaSelect");
    CharacterSelectJob::instance()->Initialize(SelectType::ItemUse, potion, 0);
    pilot.Step(30);
    // The character shown first has nothing to heal, so the item is not offered until the wounded
    // one in cell1, character 2, is chosen.
    EXPECT_FALSE(Offers("useButton"));
    Tap({"cell1", "useButton"});
    EXPECT_TRUE(CharacterSelectJob::selectYes);
    EXPECT_EQ(CharacterSelectJob::selectCharacterId, 2);
}

}  // namespace

}  // namespace Ombrisel2
