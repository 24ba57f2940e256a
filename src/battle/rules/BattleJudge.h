#pragma once

#include "battle/model/GameData.h"

/// Whose turn it is, when a battle ends, and who has won.
namespace Ombrisel2::BattleJudge {

bool IsDeadPlayerOrEnemy(const GameData& data);
/// Whether any figure of the side's hand can be placed.
bool IsCanPutEitherFigure(const GameData& data, int player);
/// After a spell: whether the side whose turn it is can do no more.
bool IsTurnEnd(const GameData& data);

/// The last three end the battle: by hit points, for want of moves, or with a side swept off the board.
enum class TurnResult { NextSide, Pass, Knockout, NoMoreMove, Perfect };

/// Hands the turn over, unless the other side has to pass or the battle is over.
TurnResult CheckTurn(GameData& data);

/// By hit points running out, or on the board.
enum class ResultType { Settlement, Judgement };

struct Outcome {
    SugorokuData::BattleResult result;
    ResultType resultType;
};

Outcome Judge(const GameData& data);

/// Leaves the outcome in the save for the quest board, and marks the battle as over in the same breath.
void SetResult(const GameData& data, Outcome outcome, SaveData& save);

}  // namespace Ombrisel2::BattleJudge
