/*
 * Runs single spells and turns in a live battle scene, then reads both sides' points, the board
 * and the save. The scene tests start from a boss duel at the player's first turn; Learn rewrites
 * the master rows behind the first hand figure, and Cast runs the game's own spell routine to its
 * end without taps. The lesson test opens its duel itself, and the last two fixtures replace
 * TearDown to look for an expected error.
 */
#include "battle/BattleRoot.h"
#include "battle/flow/SpellFlow.h"
#include "battle/view/BattleChara.h"
#include "battle/view/BattlePanelItem.h"
#include "battle/view/BattleResult.h"
#include "pilot/Duel.h"
#include "shell/bar/NaviJob.h"
#include "shell/cutscene/CutSceneJob.h"
#include "support/GameTest.h"
#include "support/TestData.h"

namespace Ombrisel2 {
namespace {

using Effect = SpellMaster::MagicEffectType;

constexpr int testSpell = 900, testFigure = 900;
constexpr Cell aim{2, 2};

/// A battle on the screen, at the player's first turn.
class BattleSceneTest : public GameTest {
protected:
    void SetUp() override {
        // A boss battle opens with just four figures in the middle, two a side, and the tests
        // below count on that.
        Duel::Open(pilot, {.isBoss = true});
        ASSERT_TRUE(Duel::AwaitTurn(pilot));
    }

    GamePlayerParam& player() { return BattleRoot::Data().playerParam[Side::Player]; }
    GamePlayerParam& enemy() { return BattleRoot::Data().playerParam[Side::Enemy]; }
    GamePanel& board() { return BattleRoot::Data().panel; }

    /// Gives the first figure of the hand a spell of 10 MP and an amount of 3, and fills both sides up to 50.
    SpellMaster& Learn(Effect effect, int argument, float rate) {
        // Refilled at each call, so a loop that learns anew starts every pass from 50 and the
        // costs of earlier casts do not add up.
        for (GamePlayerParam* side : {&player(), &enemy()})
            side->hp = side->hpMax = side->mp = side->mpMax = 50;
        TestData::AddRow(GlobalData::Get().figureMaster, player().hand[0]->figureId).magic = {testSpell};
        SpellMaster& spell = TestData::AddRow(GlobalData::Get().spellMaster, testSpell);
        // The copy replaces the whole row, ID included, so the ID and the fields under test must
        // be set after it.
        spell = Masters().spellMaster.Get(1);  // for its texts and pictures
        spell.ID = testSpell;
        spell.consumType = SpellMaster::ConsumeType::MP;
        spell.mp = 10;
        spell.magicEffect = effect;
        spell.magicArg = {argument};
        spell.magicArg2 = {3, 0};
        spell.successRate = {rate, 0};
        return spell;
    }

    void Cast() {
        Staging::Run(CastAndTell());
        // The exchange clears the flag as it reads it, which leaves it ready for the next Cast in
        // the same test.
        pilot.Await("the end of the cast", [&] { return std::exchange(castIsOver, false); });
        EXPECT_EQ(Duel::Disagreement(), "");
    }

private:
    Routine CastAndTell() {
        co_yield CastSpell(0, aim);
        castIsOver = true;
    }

    bool castIsOver = false;
};

TEST_F(BattleSceneTest, AnAimedSpellIsPaidForOnlyWhenItWorks) {
    constexpr int objectId = 2;
    ASSERT_TRUE(board().IsVacant(aim));
    // The failing cast comes first and leaves the cell vacant, which the working one needs.
    for (const bool works : {false, true}) {
        Learn(Effect::MakePanel, objectId, works ? 100 : 0);
        Cast();
        EXPECT_EQ(board().panelObject[aim].has_value(), works);
        EXPECT_EQ(player().mp, works ? 40 : 50);
    }
}

TEST_F(BattleSceneTest, AnAreaAttackIsAlwaysPaidForAndMeetsCounterAttackButNotProtection) {
    constexpr int type = 7;
    for (const auto& figure : board().putFigure) {
        if (figure) TestData::AddRow(GlobalData::Get().figureMaster, figure->figureId).type = type;
    }
    // Four figures of the type at 3 points each take 12 from the enemy's 50. A counter-attack of 5
    // turns the whole attack into 5 points on the caster and is used up, but at a rate of 0
    // nothing hits and it stays.
    const struct {
        float rate;
        int counter, hp, enemyHp, counterLeft;
    } cases[] = {{100, 0, 50, 50 - 4 * 3, 0}, {0, 0, 50, 50, 0}, {100, 5, 45, 50, 0}, {0, 5, 50, 50, 5}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Learn(Effect::FigureTypeAtk, type, each.rate);
        enemy().counterAttack = each.counter;
        // Larger than a single hit of 3, yet the first case still expects the full 12.
        enemy().protection = 9;
        Cast();
        EXPECT_EQ(player().mp, 40);
        EXPECT_EQ(player().hp, each.hp);
        EXPECT_EQ(enemy().hp, each.enemyHp);
        EXPECT_EQ(enemy().counterAttack, each.counterLeft);
    }
}

TEST_F(BattleSceneTest, AConversionChangesAsManyFiguresAsItsAmount) {
    FigureMaster& newFigure = TestData::AddRow(GlobalData::Get().figureMaster, testFigure);
    newFigure = player().hand[0]->GetFigureMaster();
    newFigure.ID = testFigure;
    const auto isConverted = [](const auto& figure) { return figure && figure->figureId == testFigure; };
    for (const bool works : {false, true}) {
        Learn(Effect::ChangeFigure, testFigure, works ? 100 : 0);
        Cast();
        EXPECT_EQ(std::ranges::count_if(board().putFigure, isConverted), works ? 3 : 0);
        // A conversion changes the kind of a figure, not its owner, so the player still has two on
        // the board.
        EXPECT_EQ(board().PutFigureCount(Side::Player), 2);
        EXPECT_EQ(player().mp, works ? 40 : 50);
    }
}

TEST_F(BattleSceneTest, ASpellForAHandIsAimedByTappingAFigureOfEitherHandTwice) {
    Learn(Effect::Param, 0, 100).target = SpellMaster::TargetType::MyEnemySlot;
    pilot.TapAt(Duel::PointOfHand(0));
    ASSERT_TRUE(pilot.Tap("useButton"));
    ASSERT_TRUE(pilot.Tap("enemyHand1"));
    pilot.Step(30);
    EXPECT_EQ(player().mp, 50) << "the first tap only aims";
    ASSERT_TRUE(pilot.Tap("enemyHand1"));
    ASSERT_TRUE(Duel::AwaitTurn(pilot));
    EXPECT_EQ(player().mp, 40);
    EXPECT_TRUE(player().HasCastSpell(0));
    EXPECT_EQ(Duel::Disagreement(), "");
}

TEST_F(BattleSceneTest, ABattleEndsThoughTheGaugesHaveNoSizeAndTheDecksAreDry) {
    for (const int index : {Side::Player, Side::Enemy}) {
        GamePlayerParam& side = BattleRoot::Data().playerParam[index];
        side.hp = side.hpMax = 500;
        side.deck.clear();
        // A gauge of size zero counts as full after a move, even one that adds nothing.
        side.comboMax = 0;
        side.characterFigure = {
            .player = index, .figureId = Masters().characterMaster.Get(1).figureId, .characterFigure = true};
    }
    // A move fills a cell, so the number of cells is a bound that no battle needs to pass, and the
    // loop stops even if no result comes.
    for (int turn = 0; turn < Cell::count && !BattleResult::instance(); ++turn) {
        Duel::PlayBestMove(pilot);
        ASSERT_TRUE(pilot.Await(
            "the next turn", [] { return Duel::IsPlayersTurn() || BattleResult::instance(); }, 6000));
        pilot.Step(2);
        ASSERT_EQ(Duel::Disagreement(), "");
    }
    EXPECT_FALSE(LiveSave().sugorokuData.isBattle);
    EXPECT_GT(LiveSave().battleData.record.totalComboGaugeMax, 0);
}

TEST_F(BattleSceneTest, ASpellIsRenewedAtTheNextTurnAndACurseIsPaidAfterTheMove) {
    Learn(Effect::Param, 0, 100);
    Cast();
    EXPECT_TRUE(player().HasCastSpell(0));

    player().curse = 7;
    // Next to the enemy's figure at {4, 3}, with the player's at {3, 3} behind it, so the move
    // captures along the row.
    const Cell cell{5, 3};
    for (const Vec2 point : {Duel::PointOfHand(1), Duel::PointOf(cell), Duel::PointOf(cell)}) {
        pilot.TapAt(point);
        pilot.Step(3);
    }
    // Stops as soon as the enemy's turn is seen, before its move can change the player's points:
    // 50 - 7 = 43 HP, and 50 - 10 - 7 = 33 MP.
    ASSERT_TRUE(
        pilot.Await("the enemy's turn", [] { return BattleRoot::Data().currentPlayer == Side::Enemy; }));
    EXPECT_EQ(player().hp, 50 - 7);
    EXPECT_EQ(player().mp, 40 - 7);
    EXPECT_EQ(player().curse, 0);
    ASSERT_TRUE(Duel::AwaitTurn(pilot));
    EXPECT_FALSE(player().HasCastSpell(0));
}

TEST_F(BattleSceneTest, TheSaveStaysInBattleUntilItHoldsTheOutcome) {
    using Result = SugorokuData::BattleResult;
    SugorokuData& run = LiveSave().sugorokuData;
    // A stale outcome: if isBattle were cleared before the result was written, the last check
    // would still read Lose.
    run.battleResult = Result::Lose;
    // The first move then sweeps the board, which has a banner of its own before the result.
    board().putFigure[{3, 4}]->player = Side::Player;
    Duel::PlayBestMove(pilot);
    ASSERT_TRUE(pilot.Await("the end of the battle", [&] { return !run.isBattle; }));
    EXPECT_EQ(run.battleResult, Result::Win);
}

using BattleLessonTest = GameTest;

TEST_F(BattleLessonTest, ALessonKeepsTheRequestOfTheSceneThatAskedForTheBattle) {
    constexpr int firstLesson = 1, askingScene = 77;
    Duel::Open(pilot, {});
    // With no scene marked as played, the lesson is due although the duel is already open.
    LiveSave().questDataList.playedCutSceneDataList.clear();
    SugorokuData& run = LiveSave().sugorokuData;
    run.sugorokuPosX = 8;
    run.sugorokuPosY = 14;
    run.eventStep = 1;
    run.cutSceneCommand = SugorokuData::CutSceneCommand::Battle;
    run.cutSceneId = askingScene;

    ASSERT_TRUE(pilot.Await("the lesson", [] { return CutSceneJob::instance() != nullptr; }));
    pilot.Step(2);
    EXPECT_TRUE(LiveSave().questDataList.IsPlayedCutScene(firstLesson));
    // The lesson is itself a cutscene, yet the pending request must come through it unchanged,
    // scene 77 included.
    EXPECT_EQ(run.cutSceneCommand, SugorokuData::CutSceneCommand::Battle);
    EXPECT_EQ(run.cutSceneId, askingScene);
}

/// The missing template is an error in the log, which the test expects.
class MissingSpellEffectTest : public BattleSceneTest {
    // Takes the place of the inherited TearDown without calling it. ElementsAre with one matcher
    // accepts exactly one error.
    void TearDown() override {
        EXPECT_THAT(pilot.Errors(), testing::ElementsAre(testing::HasSubstr("Effect_Lost")));
    }
};

TEST_F(MissingSpellEffectTest, TheSpellStillWorks) {
    Learn(Effect::Param, 0, 100).prefabName = "Effect_Lost";
    Cast();
    EXPECT_EQ(player().mp, 40);
}

/// A battle whose layout lacks the chests' part, which a board without chests first follows when it clears
/// a choice; the fault is an error in the log, which the test expects.
class ChestlessLayoutTest : public BattleSceneTest {
    // Contains is satisfied by one matching error among others, so further messages do not fail
    // the test.
    void TearDown() override {
        EXPECT_THAT(pilot.Errors(), testing::Contains(testing::HasSubstr("<BattlePanelItem>")));
    }
};

TEST_F(ChestlessLayoutTest, AChoiceEndedWithAPartMissingIsToldWithoutACrash) {
    Destroy(BattlePanelItem::instance());
    pilot.Step();
    // Auto battle ends the choosing with no tap, so that the clearing, in a destructor, is the first to
    // follow the part.
    NaviJob::Required().audoBattleButtonAction();
    pilot.Step(60);
}

}  // namespace
}  // namespace Ombrisel2
