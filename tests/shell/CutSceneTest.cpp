/*
 * Plays cut-scene scripts written in the tests through the live CutSceneJob, and checks what they
 * leave in the save, on the screen and in the error log. A script is a list of Line values, which
 * ScriptTest::Add turns into rows of the global cutSceneMaster table under a fresh main id.
 * Scripts report back through the save's flag "Trail": a Mark adds its number to it, and TakeTrail
 * reads and clears it. CutSceneTest starts a script with Begin in an otherwise empty menu and sees
 * it through with Finish. CutSceneBattleTest hangs scripts on a cell of a real board instead, with
 * a stub for the battle scene.
 */
#include "core/effect/CameraFade.h"
#include "core/effect/SimplePixelizer.h"
#include "core/input/Flick.h"
#include "core/input/PressFF.h"
#include "core/screen/CreatePrefab.h"
#include "core/screen/SceneLayers.h"
#include "core/sound/BGMPlayer.h"
#include "engine/anim/SpriteAnim.h"
#include "engine/base/Time.h"
#include "pilot/BoardStaging.h"
#include "questboard/board/DirectionSelectJob.h"
#include "questboard/flow/SugorokuFlowJob.h"
#include "shell/FlowSeams.h"
#include "shell/bar/NaviJob.h"
#include "shell/bar/TopMenuJob.h"
#include "shell/cutscene/CutSceneBoard.h"
#include "shell/cutscene/CutSceneJob.h"
#include "shell/cutscene/CutSceneWindows.h"
#include "shell/popup/PopUpRewardGetJob.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

using enum CutSceneCommand;
using BattleResult = SugorokuData::BattleResult;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int potion = 1, sword = 41, staff = 42, enemy = 101;
// SetUp puts these sums in the purse. The crystals are fewer than the 99 that a script later takes
// away, so that the stop at zero shows.
constexpr int gold = 100, crystals = 10;
/// Any three short texts will do for a question and its answers.
constexpr int question = 22105, firstAnswer = 22106, secondAnswer = 22107;
// A place to touch without pressing a button, for taps and holds that are meant for the scene
// itself.
constexpr Vec2 besideEveryControl{2, 320};

// One row of a script before it has a main id. The parameters are text because the table holds
// them so, and the defaults let a bare command such as {End} make a whole row.
struct Line {
    CutSceneCommand command;
    std::string first, second;
    int subId = 0;
};
using Script = std::vector<Line>;

// Numbers and texts both pass through fmt, so a test can write 0.1 or "hero" and the row gets
// "0.1" or "hero".
Line Do(CutSceneCommand command, const auto& first, const auto& second) {
    return {command, fmt::format("{}", first), fmt::format("{}", second)};
}

Line Do(CutSceneCommand command, const auto& first) {
    return Do(command, first, "");
}

// An idle row that serves as the target of jumps. Only this row carries the id: the rows after it
// keep subId 0 and belong to the section by their order alone, so a script runs on from one
// section into the next.
Line Section(int subId) {
    return {None, "", "", subId};
}

/// A script leaves a trail of the rows that it has run as a sum of marks.
Line Mark(int mark) {
    // Marks of one script are chosen so that no two sets give the same sum: with marks 1 and 10, a
    // trail of 11 means both ran and 10 means the first was skipped.
    return Do(EventFlagAdd, fmt::format("Trail += {}", mark));
}

int Flag(std::string_view name) {
    return LiveSave().cutSceneFlagData.Find(name).value;
}

int TakeTrail() {
    // The zero is written back into the stored flag, so that the next script of the same test
    // starts with an empty trail.
    return std::exchange(LiveSave().cutSceneFlagData.Find("Trail").value, 0);
}

SugorokuData& LiveRun() {
    return LiveSave().sugorokuData;
}

/// Plays scripts of the test's own.
class ScriptTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Gives the script's main id.
    int Add(const Script& script) {
        auto& table = GlobalData::Get().cutSceneMaster;
        // The id moves on even for a script with no rows, which gives the tests a valid call for
        // an id that the table does not know.
        ++lastId;
        for (const Line& line : script) {
            CutSceneMaster row{.mainId = lastId,
                               .subId = line.subId,
                               .command = ToInt(line.command),
                               .parameter = {line.first, line.second}};
            // Add returns false for a row it does not take, and the row is then tried again under
            // the next ID. Because lastRowId goes on from there, the rows of a script get rising
            // IDs in the order they were written.
            do row.ID = ++lastRowId;
            while (!table.Add(row));
        }
        return lastId;
    }

private:
    // Ids are counted up from here, the first being 900001, so 899999 is never handed out and can
    // stand for a script that does not exist.
    int lastId = 900000;
    int lastRowId = 900000;
};

/// In a run of two characters at level 2, with nothing on the screen but the bars.
class CutSceneTest : public ScriptTest {
protected:
    void SetUp() override {
        // Character 2 is inserted before RecoveryAll so that it is healed as well. Character 1
        // comes first in the party and is the leader that IfLeader looks for, and level 2 is why
        // flags of the quest's level are found under names like "Door_2".
        Staging::OpenEmptyMenu(pilot, [](SaveData& save) {
            save.characterDataList.Insert(2);
            save.characterDataList.RecoveryAll();
            save.playerData.SetGold(gold);
            save.playerData.SetCrystal(crystals);
            save.sugorokuData.isPlay = true;
            save.sugorokuData.questLevel = 2;
            save.sugorokuData.party = {1, 2};
        });
    }

    // Takes the place of the base class's check, which allows no errors at all: here the count
    // must match what the test has announced. The global cutSceneBoard is emptied first because
    // its functions capture this test, which is about to be destroyed.
    void TearDown() override {
        cutSceneBoard = {};
        EXPECT_EQ(pilot.Errors().size(), expectedErrors) << testing::PrintToString(pilot.Errors());
    }

    /// A board whose piece is mirrored.
    void LendBoard() {
        // The board stands away from the origin, so a node that moves between the stage and the
        // board without having its position converted ends up visibly elsewhere. The panels lie at
        // depths -10 and 10, with the piece at 2 between them.
        Node* board = MenuLayers::Parent(Define::Layer::PanelObjects)->AddChild("board");
        board->position = {10, 40, 0};
        for (const float z : {-10.0f, 10.0f}) board->AddChild("panel")->position.z = z;
        piece = board->AddChild("piece");
        piece->position = {-20, 0, 2};
        cutSceneBoard.isPieceFlipped = [] { return true; };
        cutSceneBoard.piece = [this] { return piece.get(); };
        cutSceneBoard.gameOver = [this] {
            ++gameOvers;
            return Routine();
        };
    }

    void Begin(const Script& script, bool demo = false) {
        // The menu has to be created before Initialize is called, since instance() is null while
        // no scene is up. Finish relies on the same fact to see the end.
        CreatePrefab::CreateMenu("CutSceneWindow0");
        CutSceneJob::instance()->Initialize(Add(script), demo, -1, 0);
    }

    /// Dismisses pop-ups until the scene is over, and counts them.
    int Finish() {
        // The wait ends either when the job is gone or when a pop-up needs a tap. The loop then
        // goes on only in the second case; a wait that runs out of time also ends it, and the
        // count so far is returned.
        const auto halts = [] { return !CutSceneJob::instance() || PopUpRewardGetJob::instance(); };
        int popups = 0;
        for (; pilot.Await("the scene's end", halts) && CutSceneJob::instance(); ++popups) {
            // The handle follows this very pop-up. Asking for instance() instead could not tell
            // its end from the opening of another one right behind it.
            const Handle<Node> popup = PopUpRewardGetJob::instance()->node();
            pilot.Tap("okButton");
            if (!pilot.Await("the pop-up's end", [&] { return !popup; })) break;
        }
        return popups;
    }

    int Play(const Script& script, bool demo = false) {
        Begin(script, demo);
        return Finish();
    }

    static bool BarsShow() { return NaviJob::instance()->IsLive() && TopMenuJob::instance()->IsLive(); }

    static bool IsFaded() {
        return CameraFade::instance()->node()->GetComponent<SimplePixelizer>()->IsLive();
    }

    // Looks at four frames, since a single one could catch a shaking node just as it passes its
    // resting place at zero. Calling this moves the game on by those four frames.
    bool Shakes() {
        const Node* shaken = MenuLayers::Parent(Define::Layer::PanelObjects);
        bool moved = false;
        for (int frame = 0; frame < 4; ++frame, pilot.Step()) moved |= shaken->position != Vec3(0);
        return moved;
    }

    // A test that provokes errors raises this for each one, and TearDown compares it with the log.
    size_t expectedErrors = 0;
    int gameOvers = 0;
    /// Stands in for the leader's piece, between two of the board's panels.
    Handle<Node> piece;
};

// Each test command names section 7 as its way out. If it holds, the script runs straight through
// and leaves 1 + 10 = 11; if it fails, the jump passes over Mark(1) and leaves 10.
TEST_F(CutSceneTest, ATestThatFailsJumpsToItsSection) {
    LendBoard();
    LiveSave().itemDataList.AddItemCount(3, 1);
    LiveSave().equipDataList.AddEquip(sword);
    struct Case {
        CutSceneCommand test;
        int holds, fails;
    };
    // The purse is tested at its exact content and one above, so 100 gold must satisfy a demand
    // for 100 but not for 101. IfRand is tried only at 100 and 0, where chance has no say, and
    // LeaderDirection 0 holds because the lent piece is mirrored.
    for (const Case& c : {Case{IfGold, gold, gold + 1}, Case{IfCrystal, crystals, crystals + 1},
                          Case{IfItem, 3, 5}, Case{IfEquip, sword, staff}, Case{IfRand, 100, 0},
                          Case{IfLeader, 1, 2}, Case{LeaderDirection, 0, 1}, Case{LeaderDirection, 0, 2}}) {
        for (const int value : {c.holds, c.fails}) {
            Play({Do(c.test, value, 7), Mark(1), Section(7), Mark(10)});
            EXPECT_EQ(TakeTrail(), value == c.holds ? 11 : 10) << ToInt(c.test) << " with " << value;
        }
    }
}

TEST_F(CutSceneTest, JumpsFlagsAndSwitchesChooseTheRowsThatRun) {
    const int other = Add({Mark(100)});
    const int counted = Add({Mark(1000)});
    struct Case {
        const char* name;
        Script script;
        int trail;
    };
    // The cases share one save, so their order matters: "unset flag" must run before "set flag"
    // leaves Door at 3, and "flag of no level" needs that 3 to show that a level's flag is looked
    // up elsewhere. In "jump" both sections have id 2: the first is the target and the second is
    // simply run into, hence 10 + 20. "idle rows" includes a command number that is not known,
    // which must pass without an error.
    const Case cases[]{
        {"no rows", {}, 0},
        {"end", {Mark(1), {End}, Mark(10)}, 1},
        {"jump", {Do(SubIdJump, 2), Mark(1), Section(2), Mark(10), Section(2), Mark(20)}, 30},
        {"idle rows", {{ToTitle}, {UseGold, "5"}, {PanelMove}, {CutSceneCommand{99}}, Mark(1)}, 1},
        {"lone answer", {Do(SelectText, firstAnswer, 2), Mark(1), Section(2)}, 1},
        {"no condition", {Do(EventFlagIf, "", other), Mark(1)}, 100},
        {"unset flag", {Do(EventFlagIf, "Door >= 1", other), Mark(1)}, 1},
        {"set flag", {Do(EventFlagAdd, "Door = 3"), Do(EventFlagIf, "Door == 3", other), Mark(1)}, 100},
        {"flag of no level", {Do(QuestLvEventFlagIf, "Door == 3", other), Mark(1)}, 1},
        {"flag of the level",
         {Do(QuestLvEventFlagAdd, "Door += 5"), Do(QuestLvEventFlagIf, "Door == 5", other), Mark(1)},
         100},
        {"go to", {Mark(1), Do(GoToCutScene, counted), Mark(10)}, 1001},
    };
    for (const Case& c : cases) {
        Play(c.script);
        EXPECT_EQ(TakeTrail(), c.trail) << c.name;
    }
    // Door is still 3 and not 8, so adding 5 to the level's flag went to a separate one under the
    // level's name.
    EXPECT_EQ(Flag("Door"), 3);
    EXPECT_EQ(Flag("Door_2"), 5);
    // GoToCutScene records its target as played, whereas a switch through a flag's condition does
    // not.
    EXPECT_TRUE(LiveSave().questDataList.IsPlayedCutScene(counted));
    EXPECT_FALSE(LiveSave().questDataList.IsPlayedCutScene(other));
}

TEST_F(CutSceneTest, AnAnswerJumpsToItsSectionOrGoesOn) {
    // The first answer leads to section 4 and skips Mark(1), which gives 10. The second has -1 for
    // its section and goes on with the next row, which gives 1 + 10 = 11.
    for (const auto [answer, trail] : {std::pair{firstAnswer, 10}, std::pair{secondAnswer, 11}}) {
        Begin({Do(Select, question, 2), Do(SelectText, firstAnswer, 4), Do(SelectText, secondAnswer, -1),
               Mark(1), Section(4), Mark(10)});
        pilot.Step(60);
        // A tap beside the answers must not dismiss the question, so its text is looked for
        // afterwards.
        pilot.TapAt(besideEveryControl);
        EXPECT_TRUE(Sight::Take().HasText(TextMaster::GetText(question)));
        EXPECT_FALSE(Sight::Take().Find("answer2"));
        pilot.Tap(TextMaster::GetText(answer));
        Finish();
        EXPECT_EQ(TakeTrail(), trail);
    }
}

TEST_F(CutSceneTest, OnlyEquipmentIsGivenOutsideARunOrInADemo) {
    struct Case {
        bool isPlay, demo, pays;
    };
    SaveData& save = LiveSave();
    const int potions = save.itemDataList.GetItemCount(potion);
    // Equipment is given in all three cases, so the piece is new at enhancement 0 in the first and
    // rises by one in each of the others.
    int copies = 0;
    for (const Case& c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(fmt::format("in a run: {}, demo: {}", c.isPlay, c.demo));
        LiveRun().isPlay = c.isPlay;
        const int popups =
            Play({Do(Gold, 30, 0), Do(Crystal, -99, 0), Do(Item, potion, 1), Do(Item, potion, 3),
                  Do(GetEquip, sword), Mark(1), Do(QuestLvEventFlagAdd, "Door = 1")},
                 c.demo);
        // The equipment has a pop-up in each case; the paying case shows just one more for its
        // four other rewards.
        EXPECT_EQ(popups, c.pays ? 2 : 1);
        EXPECT_EQ(save.playerData.Gold(), c.pays ? gold + 30 : gold);
        // Taking 99 from 10 crystals stops at 0.
        EXPECT_EQ(save.playerData.Crystal(), c.pays ? 0 : crystals);
        EXPECT_EQ(save.itemDataList.GetItemCount(potion), c.pays ? potions + 4 : potions);
        ASSERT_TRUE(save.equipDataList.HaveEquip(sword));
        EXPECT_EQ(save.equipDataList.GetEquip(sword)->Enhance(), copies++);
        // A demo leaves no flags behind, neither a plain one nor one of the level.
        EXPECT_EQ(TakeTrail(), c.demo ? 0 : 1);
        // Door_2 is cleared after each case. Otherwise the 1 from the first would still be there
        // when the demo is expected to leave 0.
        EXPECT_EQ(std::exchange(save.cutSceneFlagData.Find("Door_2").value, 0), c.demo ? 0 : 1);
    }
}

TEST_F(CutSceneTest, HitPointsChangeForTheLivingAndAFallenLeaderEndsOnlyABoardsRun) {
    CharacterData& leader = *LiveRun().GetLeaderCharacterData();
    CharacterData& companion = *LiveRun().GetPartyCharacterData(1);
    // A companion at 0 HP must stay there, because the healing passes over the dead.
    companion.SetHP(0);
    leader.SetHP(1);
    LendBoard();
    Play({Do(HPAdd, 50)});
    EXPECT_EQ(leader.hp, 1 + leader.TotalHP() / 2);
    EXPECT_TRUE(companion.IsDead());
    EXPECT_EQ(gameOvers, 0);

    // The share is taken first, in single precision, and the product cut: 0.65f of 180 is below 117.
    leader.bonusHp += 180 - leader.TotalHP();
    // The total is now 180. From 1 HP the healing ends at 117, well under that limit, so the cap
    // cannot hide how the share was rounded.
    leader.SetHP(1);
    Play({Do(HPAdd, 65)});
    EXPECT_EQ(leader.hp, 1 + 116);

    // Losing the whole total brings the leader to 0, and the board's gameOver is run once.
    Play({Do(HPAdd, -100)});
    EXPECT_EQ(gameOvers, 1);
    // The leader is still dead, but with no board lent there is no gameOver to run, and the next
    // scene must come to its end all the same.
    cutSceneBoard = {};
    Play({Mark(1)});
    EXPECT_EQ(gameOvers, 1);
}

TEST_F(CutSceneTest, ABadRowIsLoggedAndSkipped) {
    // A skipped row lets Mark(1) run and leaves 1. Section 7 is there for rows that name it as a
    // target: had the bad row jumped, Mark(1) would have been passed over and the trail would be
    // 0.
    const auto expectSkipped = [&](const Line& line, const char* reason) {
        Play({line, Mark(1), Section(7)});
        EXPECT_EQ(TakeTrail(), 1) << reason;
        // The increment serves twice: it checks that this row logged exactly one more error, and
        // it tells TearDown to expect it.
        ASSERT_EQ(pilot.Errors().size(), ++expectedErrors) << reason;
        EXPECT_THAT(pilot.Errors().back(), HasSubstr(reason));
    };
    // These rows need a board, so they have to be tried before LendBoard is called below.
    for (const Line& line : {Line{Warp}, Do(LeaderDirection, 2, 7), Do(SpriteZOffset, "Wren", 1)}) {
        expectSkipped(line, "no quest board");
    }
    // A foe with no board to fight on still ends the scene, and asks for no battle.
    const int step = LiveRun().eventStep;
    Play({Do(AppearEnemy, 7, enemy), Mark(1), Section(7)});
    EXPECT_EQ(TakeTrail(), 0);
    ASSERT_EQ(pilot.Errors().size(), ++expectedErrors);
    EXPECT_THAT(pilot.Errors().back(), HasSubstr("no quest board"));
    // The run's step and its pending command are unchanged, which shows that no battle was
    // prepared before the error was found.
    EXPECT_EQ(LiveRun().eventStep, step);
    EXPECT_EQ(LiveRun().cutSceneCommand, SugorokuData::CutSceneCommand::None);

    LendBoard();
    expectSkipped(Do(IfGold, "lots", 7), "not a number");
    expectSkipped(Do(Wait, ""), "not a number");
    // The script around the row has only section 7, so 8 has no target.
    expectSkipped(Do(SubIdJump, 8), "no such section");
    expectSkipped(Do(GoToCutScene, 899999), "no such script");
    expectSkipped(Do(EventFlagIf, "", 899999), "no such script");
    expectSkipped(Do(Item, 899999, 1), "no such item");
    expectSkipped(Do(GetEquip, 899999), "no such equipment");
    expectSkipped(Do(AppearEnemy, 7, 899999), "no such enemy");
    expectSkipped(Do(Select, question, 0), "cannot show its answers");
    expectSkipped(Do(SSCreate, "1:2:Wren", "Wren"), "no place");
    EXPECT_EQ(LiveRun().cutSceneCommand, SugorokuData::CutSceneCommand::None);
}

TEST_F(CutSceneTest, AWarpIsForcedAndAwaited) {
    LendBoard();
    // flowSeams outlives the test, so the wired function is kept and put back at the end. The stub
    // writes its argument into a flag, where the test can read whether the warp was forced.
    const auto wired = std::exchange(flowSeams.warp, [](bool force) {
        LiveSave().cutSceneFlagData.SetValue("Forced", force);
        return WaitForSeconds(1);
    });
    Begin({{Warp}, Mark(1)});
    // After 50 frames the stub is still inside its wait of one second: it has been called, but the
    // row after the warp must not have run.
    pilot.Step(50);
    EXPECT_EQ(Flag("Forced"), 1);
    EXPECT_EQ(TakeTrail(), 0);
    Finish();
    EXPECT_EQ(TakeTrail(), 1);
    flowSeams.warp = wired;
}

TEST_F(CutSceneTest, TheScreenAndTheMusicAreGivenBackAtTheEndAndByStop) {
    for (const bool stops : {false, true}) {
        SCOPED_TRACE(stops ? "stopped" : "ended");
        BGMPlayer::Play("Board");
        // The Wait keeps the scene open with the music, the shake and the fade all in force, so
        // that they can be looked at together in the middle of it.
        Begin({Do(BGM, "Story"), Do(CutSceneCommand::Shake, 0), Do(Fadeout, 0.1), Do(Wait, 1),
               Do(Fadein, 0.1), Mark(1)});
        pilot.Step(45);
        EXPECT_EQ(BGMPlayer::playFileName(), "Story");
        EXPECT_TRUE(Shakes() && IsFaded());
        EXPECT_FALSE(BarsShow() || PressFF::Pause());
        EXPECT_TRUE(Flick::instance()->isPause());

        // Stop comes during the Wait, so Mark(1) is never reached, yet all that the scene changed
        // must be given back just as after a normal end.
        if (stops) CutSceneJob::instance()->Stop();
        Finish();
        EXPECT_EQ(TakeTrail(), stops ? 0 : 1);
        EXPECT_EQ(BGMPlayer::playFileName(), "Board");
        EXPECT_FALSE(Shakes() || IsFaded());
        EXPECT_TRUE(BarsShow() && PressFF::Pause());
        EXPECT_FALSE(Flick::instance()->isPause());
    }

    // With 1 as its second parameter, the BGM row's music outlasts the scene.
    Play({Do(BGM, "Story", 1)});
    pilot.Step(60);
    EXPECT_EQ(BGMPlayer::playFileName(), "Story");
    EXPECT_TRUE(BarsShow()) << "a short scene must not hide them after its end";
}

TEST_F(CutSceneTest, DialogueWaitsForATapAndAHoldRushesThroughIt) {
    Begin({Do(SerifU, 1, question), Mark(1), Do(SerifD, 2, firstAnswer), Do(CloseSystemMessage, 0),
           Do(SystemMessage, 0, secondAnswer)});
    // However long the wait, the first text stays until it is tapped, so the row behind it has not
    // run.
    pilot.Step(300);
    EXPECT_TRUE(Sight::Take().HasText(Masters().characterMaster.Get(1).GetName()));
    EXPECT_EQ(TakeTrail(), 0);
    pilot.TapAt(besideEveryControl);
    pilot.Step(3);
    EXPECT_EQ(TakeTrail(), 1);

    // The finger goes down and stays there. No tap follows, so the remaining texts must pass by
    // the hold alone, and the speed of time must be back at 1 afterwards.
    pilot.Press(besideEveryControl);
    Finish();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CutSceneTest, AnActorIsPlacedMovedAndMirrored) {
    // Rows address the actor by the second parameter of SSCreate, "hero", while its node bears the
    // name "Wren". The move of "nobody" must be passed over without an error, as TearDown expects
    // none.
    Begin({Do(SSCreate, "-40:0:0:Wren", "hero"), Do(SSAnim, "hero", "Walk:0"),
           Do(SSMove, "nobody", "0:0:0:1"), Do(SSMove, "hero", "30:5:0:0.2"), Do(SSFlip, "hero", 1),
           Do(Wait, 1)});
    pilot.Step(40);
    const Node* actor = CutSceneJob::instance()->node()->Find("Wren");
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->position, Vec3(30, 5, 0));
    EXPECT_EQ(actor->scale.x, -1);
    EXPECT_TRUE(actor->GetComponent<SpriteAnim>()->IsPlaying());
}

TEST_F(CutSceneTest, AnOffsetStandsAnActorInFrontOfOrBehindThePieceWhereItIs) {
    LendBoard();
    for (const int offset : {-1, 1}) {
        SCOPED_TRACE(offset);
        Begin({Do(SSCreate, "-40:10:0:Wren", "hero"), Do(SSFlip, "hero", 1),
               Do(SpriteZOffset, "hero", offset), Do(SSMove, "hero", "30:5:0:0.2"), Do(Wait, 1)});
        const Node* stage = CutSceneJob::instance()->node()->Find("vinetteParent");
        // Where the actor should appear: its place in the stage's own coordinates, mirrored by
        // SSFlip, and carried into the world. Comparing in the world makes the check independent
        // of the node it hangs from.
        const auto onStage = [&](Vec2 place) {
            return stage->WorldTransform() * Affine::From(place, 0, {-1, 1});
        };
        const auto expectAt = [](const Affine& actual, const Affine& expected) {
            // A small tolerance is needed, since the two transforms are reached by different
            // chains of floating-point products.
            for (const auto [is, shouldBe] :
                 {std::pair(actual.x, expected.x), std::pair(actual.y, expected.y),
                  std::pair(actual.origin, expected.origin)}) {
                EXPECT_LT(glm::distance(is, shouldBe), 1e-3f);
            }
        };
        pilot.Step(4);
        // With an offset the actor is found under the board instead of the stage, which lets it be
        // drawn between the board's panels.
        const Handle<Node> actor = piece->Parent()->Find("Wren");
        ASSERT_TRUE(actor);
        expectAt(actor->WorldTransform(), onStage({-40, 10}));

        const std::vector<Node*> order = piece->Parent()->ChildrenInDrawOrder();
        // Gives a node's index in the drawing order. With offset -1 the order is panel, piece,
        // actor, panel; with 1 the piece and the actor change places. The actor's parent is looked
        // up because that is the board's direct child.
        const auto at = [&](const Node* node) { return std::ranges::find(order, node) - order.begin(); };
        EXPECT_EQ(at(actor->Parent()), offset < 0 ? 2 : 1) << "between the panels, and drawn later in front";
        EXPECT_EQ(at(piece), offset < 0 ? 1 : 2);

        pilot.Step(30);
        expectAt(actor->WorldTransform(), onStage({30, 5}));
        Finish();
        // The actor hung from the board, not from the scene's own node, and must still be gone
        // when the scene ends.
        EXPECT_FALSE(actor);
    }
}

TEST(CutScenePagesTest, APageHoldsThreeLinesAndBeginsWithNoEmptyOne) {
    // The empty fourth line counts towards its page before it is dropped: the second page is cut
    // as empty, e and f, and shows only "e\nf", so g goes on to a third.
    EXPECT_THAT(CutSceneTextWindow::GetString("a\nb\nc\n\ne\nf\ng"), ElementsAre("a\nb\nc", "e\nf", "g"));
    // An empty text still makes one page, not an empty list.
    EXPECT_THAT(CutSceneTextWindow::GetString(""), ElementsAre(""));
}

/// Stands in for the battle scene, and ends as the flag "Outcome" says.
void FightByFlag(Node*) {
    // Counts the fights, so that a script which asks twice for the same battle is noticed.
    LiveSave().cutSceneFlagData.AddValue("Battles", 1);
    LiveRun().battleResult = static_cast<BattleResult>(Flag("Outcome"));
    LiveRun().isBattle = false;
    Engine::Get().LoadScene("Menu");
}

/// On a real board.
class CutSceneBattleTest : public ScriptTest, public testing::WithParamInterface<BattleResult> {
protected:
    CutSceneBattleTest()
        : ScriptTest({.boot = [](Engine& engine) {
              StartGame(engine);
              // The stub is registered under the name "Battle" after the game's own start, so that
              // a battle asked for by a script ends up in FightByFlag.
              engine.AddScene("Battle", FightByFlag);
          }}) {}

    /// Gives the cell under the piece those scenes, and plays its event up to the next prompt.
    void PlayCell(int initial, int afterWin) {
        // The map gives out its cells as const, but the test has to hang its own scripts on the
        // cell where the piece stands.
        auto& cell = const_cast<SugorokuMaster&>(*SugorokuMap::instance()->GetCurrentSugorokuMaster());
        cell.cutScene[SugorokuMaster::CutScene::Initial] = initial;
        cell.cutScene[SugorokuMaster::CutScene::BattleWin] = afterWin;
        cell.cutScenePlayCount = 1;
        LiveRun().sugorokuEvent = SugorokuData::SugorokuEventType::Event;
        // Loading the menu scene again makes the flow take up the event that was just written into
        // the run.
        Engine::Get().LoadScene("Menu");
        // The load gets two frames to take effect. A prompt left from before it would otherwise
        // end the loop below at once.
        pilot.Step(2);

        for (int tries = 0; tries < 1000 && !DirectionSelectJob::instance(); ++tries, pilot.Step(5)) {
            const Sight sight = Sight::Take();
            for (const char* name : {"okButton", "nextButton", "battleButton"}) {
                const std::optional<Control> control = sight.Find(name);
                if (!control) continue;
                pilot.TapAt(control->point);
                // Only one button is tapped per look, because the tap may change the screen that
                // the sight describes.
                break;
            }
        }
        EXPECT_TRUE(DirectionSelectJob::instance());
    }
};

TEST_P(CutSceneBattleTest, TheScriptThatAskedGoesOnAfterASwitchAndAfterTheCellsOwnScene) {
    Staging::OpenBoardAt(pilot, 101, PanelEffect::None);
    LiveSave().cutSceneFlagData.SetValue("Outcome", ToInt(GetParam()));
    const int duel = Add({Mark(1), Do(AppearEnemy, 5, enemy), Mark(10), {End}, Section(5), Mark(100)});
    // The idle row puts Mark(5000) in third place, the same as Mark(10) in duel. Going on at that
    // place in the wrong script would therefore show as 5000 in the trail.
    const int opening = Add({Do(GoToCutScene, duel), {None}, Mark(5000)});
    PlayCell(opening, Add({Mark(1000)}));

    // A win gives 1 + 10 from duel and 1000 from the cell's scene for a won battle. A defeat jumps
    // to section 5 and gives 1 + 100, without the cell's scene.
    EXPECT_EQ(TakeTrail(), GetParam() == BattleResult::Win ? 1011 : 101);
    EXPECT_EQ(Flag("Battles"), 1);
    EXPECT_EQ(LiveRun().cutSceneCommand, SugorokuData::CutSceneCommand::None);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CutSceneBattleTest,
                         testing::Values(BattleResult::Win, BattleResult::Lose));

}  // namespace
}  // namespace Ombrisel2
