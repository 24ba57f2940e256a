/*
 * Plays whole battles through the screen: the pilot taps and drags, and the outcome is read from
 * the live battle data and the save. The hand-played tests open a duel, wait for the player's
 * turn, ask BattleAI for a move or BattleSpell for an aim, and check what the input did. The
 * computer-played battles are split into shards, where one number per battle fixes its order,
 * troop and random seed, so a failure can be repeated from the number in its trace.
 */
#include "battle/BattleRoot.h"
#include "battle/flow/BattleFlowJob.h"
#include "battle/rules/BattleAI.h"
#include "battle/rules/BattleSpell.h"
#include "battle/view/BattleChara.h"
#include "battle/view/BattleResult.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "pilot/Duel.h"
#include "support/GameTest.h"
#include "support/Sanitized.h"

namespace Ombrisel2 {
namespace {

using State = BattleFlowJob::State;

class BattlePlayTest : public GameTest {
protected:
    static GameData& Data() { return BattleRoot::Data(); }

    // Returns false when the result is shown, which ends the caller's loop. A wait that runs out
    // without a turn also gives false, and the checks after the loop then judge the state.
    bool AwaitTurnOrResult() {
        pilot.Await("the next turn", [] { return Duel::IsPlayersTurn() || BattleResult::instance(); }, 9000);
        pilot.Step(2);
        return Duel::IsPlayersTurn();
    }
};

TEST_F(BattlePlayTest, TapsAndDragsPlayABattleToItsWrittenResult) {
    Duel::Open(pilot, {.rank = 1});
    for (bool drags = false; AwaitTurnOrResult(); drags = !drags) {
        const BattleAI::AIScore move = BattleAI::BestMove(Data()).value();
        // Read before the drag, so that the check below shows that a drop on the board leaves the
        // turn where it was until decideButton is tapped.
        const int turn = Data().currentTurn;
        if (drags) {
            pilot.Drag(Duel::PointOfHand(move.figureIdx), Duel::PointOf(move.cell));
            ASSERT_EQ(Data().currentTurn, turn) << "a drag only previews";
            pilot.Tap("decideButton");
        } else {
            Duel::PlayBestMove(pilot);
        }
        ASSERT_TRUE(
            pilot.Await("the figure", [&] { return Data().panel.putFigure[move.cell].has_value(); }, 120));
    }

    const int hp = Data().playerParam[Side::Player].hp;
    EXPECT_FALSE(LiveSave().sugorokuData.isBattle);
    EXPECT_EQ(LiveSave().sugorokuData.battleResult, SugorokuData::BattleResult::Win);
    EXPECT_EQ(LiveSave().sugorokuData.GetLeaderCharacterData()->hp, hp);
    EXPECT_GT(LiveSave().battleData.record.totalDamage, 0);
}

TEST_F(BattlePlayTest, AChoiceThatIsCancelledOrDroppedBesideTheBoardPlacesNothing) {
    Duel::Open(pilot, {});
    Duel::AwaitTurn(pilot);
    const BattleAI::AIScore move = BattleAI::BestMove(Data()).value();
    const Vec2 hand = Duel::PointOfHand(move.figureIdx);

    pilot.Drag(hand, Duel::PointOf(move.cell));
    pilot.Tap("cancelButton");
    pilot.Step(30);
    pilot.Drag(hand, {20, 150});
    pilot.Step(30);
    // Two taps on a cell place a chosen figure, so these would play the move if the cancel or the
    // stray drop had left the choice standing.
    pilot.TapAt(Duel::PointOf(move.cell));
    pilot.TapAt(Duel::PointOf(move.cell));
    pilot.Step(60);

    EXPECT_TRUE(Duel::IsPlayersTurn());
    EXPECT_EQ(Data().currentTurn, 0);
    EXPECT_FALSE(Sight::Take().Find("decideButton"));
}

TEST_F(BattlePlayTest, ASpellIsAimedAndCastByTaps) {
    constexpr int herbalist = 2;
    Duel::Open(pilot, {}, [](SaveData& save) {
        TroopData& troop = save.characterDataList.GetCharacterData(1)->troopData = {};
        troop.InsertFigure(herbalist).AddFigureCount(1, TroopData::minFigureCount);
    });
    Duel::AwaitTurn(pilot);
    GamePlayerParam& player = Data().playerParam[Side::Player];
    player.mp = player.mpMax;
    // The modifier is added to the spell's own rate, so 100 here makes the cast certain.
    player.hendou[herbalist][HendouType::SpellSuccessRate] = 100;
    const Cell aim = BattleSpell::Targets(Data(), *player.hand[0]).back();

    pilot.TapAt(Duel::PointOfHand(0));
    pilot.Tap("useButton");
    pilot.Tap(fmt::format("cell{}{}", aim.x, aim.y));
    pilot.Tap("magic2DecideButton");
    Duel::AwaitTurn(pilot);

    EXPECT_TRUE(Data().panel.panelObject[aim]);
    EXPECT_LT(player.mp, player.mpMax);
    EXPECT_TRUE(player.HasCastSpell(0));
    EXPECT_EQ(Duel::Disagreement(), "");
}

// Ten shards of 50 make 500 battles; a sanitized build plays 4 x 4 = 16.
constexpr int shards = isSanitized ? 4 : 10;
constexpr int battlesPerShard = isSanitized ? 4 : 50;

class ComputerBattleTest : public BattlePlayTest, public testing::WithParamInterface<int> {
protected:
    /// Every figure and piece takes its turn in the player's troop, and with them every spell.
    static void Muster(SaveData& save, int number, int characterId) {
        Staging::MakeRich(save);
        const auto figures = Masters().figureMaster.FindAll(
            [](const FigureMaster& figure) { return !figure.IsCharacterFigure(); });
        const auto& pieces = save.equipDataList.equipDataList;
        CharacterData& fighter = *save.characterDataList.GetCharacterData(characterId);
        fighter.troopData = {};
        fighter.troopData.InsertFigure(fighter.GetCharacterMaster()->figureId).AddFigureCount(1, 1);
        // Four kinds at levels 1 to 4, five figures each. For number 1 the indices are 1, 8, 15
        // and 22, wrapped at the size of the list, and the first and third kinds carry pieces 1
        // and 23.
        for (int i = 0; i < 4; ++i) {
            TroopFigureData& units =
                fighter.troopData.InsertFigure(figures[(number + 7 * i) % figures.size()]->ID);
            units.AddFigureCount(1 + i, 5);
            if (i % 2 == 0) units.equipId = pieces[(number + 11 * i) % pieces.size()].EquipId();
        }
    }
};

TEST_P(ComputerBattleTest, EndsWithTheScreenTrueAfterEveryMove) {
    Staging::PassTerms(pilot);
    const std::vector<const EnemyMaster*> enemies = Masters().enemyMaster.GetAll();
    for (int i = 0; i < battlesPerShard; ++i) {
        // Shard 3, battle 7 is number 157: rank 8 + 7 = 15, character 2, theme 5. With the factor
        // 13 the 16 sanitized battles spread over the numbers 0 to 195.
        const int number = (GetParam() * battlesPerShard + i) * (isSanitized ? 13 : 1);
        SCOPED_TRACE(number);
        const Duel::Order order{.enemyId = enemies[number % enemies.size()]->ID,
                                .rank = 8 + number % 25,
                                .characterId = 1 + number % 6,
                                .themeId = 1 + number % 9};
        // Seeded before the duel opens, so the random draws of the setup repeat too.
        Random::InitState(number);
        Duel::Open(pilot, order, [&](SaveData& save) { Muster(save, number, order.characterId); });
        ASSERT_TRUE(pilot.Tap("autoButton"));

        State last = State::GameStart;
        ASSERT_TRUE(pilot.Await(
            "the result",
            [&] {
                Time::SetScale(3);
                const State now = BattleFlowJob::instance()->CurrentState();
                // The exchange stores the new state and returns the old one, so the screen is
                // compared once on each entry into TurnResult, not at every poll.
                if (std::exchange(last, now) != now && now == State::TurnResult)
                    EXPECT_EQ(Duel::Disagreement(), "");
                return BattleResult::instance() != nullptr;
            },
            30'000));
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, ComputerBattleTest, testing::Range(0, shards));

}  // namespace
}  // namespace Ombrisel2
