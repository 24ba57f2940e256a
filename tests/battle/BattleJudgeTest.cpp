/*
 * Checks what follows a move: whose turn it is, who has won once play ends, and what the end
 * writes into the save. Boards are drawn as rows in which "o" is the player's figure, "x" the
 * enemy's and "." a vacant cell. Each case lays its board first and then sets the hit points and
 * hands it depends on.
 */
#include "battle/rules/BattleJudge.h"
#include "support/BattleBoardTest.h"

namespace Ombrisel2 {
namespace {

using namespace BattleJudge;
using Result = SugorokuData::BattleResult;
using BattleJudgeTest = BattleBoardTest;

TEST_F(BattleJudgeTest, TheTurnGoesToWhoeverCanPlace) {
    using enum TurnResult;
    // The player has just moved. In ".xo." the enemy can enclose the "o" from the right, but with
    // an empty hand the turn stays with the player, who can play on the left. A board of one
    // colour is Perfect even when the enemy has no hit points left, so that check outranks the
    // knockout.
    const struct {
        const char* row;
        int enemyHp;
        bool enemyHasAHand;
        TurnResult result;
    } cases[] = {{".xo.", 50, true, NextSide},   {"ox.", 50, true, Pass},       {".xo.", 50, false, Pass},
                 {"xo.", 50, false, NoMoreMove}, {"o.x", 50, true, NoMoreMove}, {".xo.", 0, true, Knockout},
                 {"oo", 50, true, Perfect},      {"xx", 0, true, Perfect}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Lay({each.row});
        enemy().hp = each.enemyHp;
        if (each.enemyHasAHand) enemy().hand[2] = foe;
        EXPECT_EQ(CheckTurn(data), each.result);
        EXPECT_EQ(data.currentPlayer, each.result == NextSide ? Side::Enemy : Side::Player);
    }
}

TEST_F(BattleJudgeTest, HitPointsSettleItThenASweptBoardThenTheScore) {
    using enum ResultType;
    // In the last three rows a figure weighs as much as a hit point: 40 + 1 beats 35 + 5, 39 + 1
    // equals it and 38 + 1 falls short. A side at zero hit points loses even if it owns the whole
    // board.
    const struct {
        const char* row;
        int hp, enemyHp;
        Result result;
        ResultType type;
    } cases[] = {{"xx", 1, 0, Result::Win, Settlement},       {"oo", 0, 1, Result::Lose, Settlement},
                 {"oox", 0, 0, Result::Draw, Settlement},     {"o", 1, 99, Result::Win, Judgement},
                 {"x", 99, 1, Result::Lose, Judgement},       {"oxxxxx", 40, 35, Result::Win, Judgement},
                 {"oxxxxx", 39, 35, Result::Draw, Judgement}, {"oxxxxx", 38, 35, Result::Lose, Judgement}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Lay({each.row});
        player().hp = each.hp;
        enemy().hp = each.enemyHp;
        EXPECT_EQ(Judge(data).result, each.result);
        EXPECT_EQ(Judge(data).resultType, each.type);
    }
}

TEST_F(BattleJudgeTest, TheResultIsWrittenWithTheEndOfTheBattleAndOnlyAWinKeepsTheSpoils) {
    saveData.sugorokuData.sugorokuPosX = 4;
    saveData.sugorokuData.sugorokuPosY = 6;
    // The win comes last, so the mark it leaves on panel (4, 6) cannot be mistaken for one made by
    // a defeat or a draw.
    for (const Result result : {Result::Lose, Result::Draw, Result::Win}) {
        const bool won = result == Result::Win;
        Lay({});
        player().hp = 3;
        player().gotItem = {7, 5};
        player().stealGold = 120;
        enemy().gotItem = {9};
        // Stale spoils, which must vanish with each result: a win replaces them and the others
        // empty them.
        saveData.battleData = {.gotItems = {1}, .stealGold = 1};
        saveData.battleData.enemyCharacterData.emplace().maxHp = 30;
        saveData.sugorokuData.isBattle = true;

        SetResult(data, {result, ResultType::Judgement}, saveData);
        EXPECT_EQ(saveData.sugorokuData.battleResult, result);
        EXPECT_FALSE(saveData.sugorokuData.isBattle);
        EXPECT_EQ(saveData.characterDataList.GetCharacterData(1)->hp, 3);
        EXPECT_EQ(saveData.battleData.enemyCharacterData->hp, 30) << "no more than its maximum";
        EXPECT_EQ(saveData.battleData.gotItems, won ? std::vector({7, 5}) : std::vector<int>());
        EXPECT_EQ(saveData.battleData.stealGold, won ? 120 : 0);
        EXPECT_EQ(QuestDataList::GetTmpData().IsBit(4, 6, QuestPanelInfo::PanelInfoBit::enemyKill), won);
    }
}

}  // namespace
}  // namespace Ombrisel2
