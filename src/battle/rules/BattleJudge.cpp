/*
 * Decides from hit points, board counts and possible placements whether a battle goes on, and who
 * won it. CheckTurn moves the turn and names the reason for an end, Judge then works out the
 * winner without changing anything, and SetResult carries that into the save.
 */
#include "battle/rules/BattleJudge.h"

#include "battle/rules/BattlePanelReverse.h"

namespace Ombrisel2::BattleJudge {
namespace {

using Result = SugorokuData::BattleResult;

Result Compare(int player, int enemy) {
    return player > enemy ? Result::Win : player < enemy ? Result::Lose : Result::Draw;
}

}  // namespace

bool IsDeadPlayerOrEnemy(const GameData& data) {
    return data.Mover().hp <= 0 || data.Opponent().hp <= 0;
}

// Only the hand counts; figures still in the deck do not keep a side in play.
bool IsCanPutEitherFigure(const GameData& data, int player) {
    return std::ranges::any_of(data.playerParam[player].hand, [&](const auto& figure) {
        return figure && BattlePanelReverse::HasReverse(data, *figure);
    });
}

bool IsTurnEnd(const GameData& data) {
    return IsDeadPlayerOrEnemy(data) || !IsCanPutEitherFigure(data, data.currentPlayer);
}

// A swept board outranks a knockout here. currentPlayer changes only for NextSide, so after Pass
// the same side moves again.
TurnResult CheckTurn(GameData& data) {
    if (data.panel.PutFigureCount(Side::Player) == 0 || data.panel.PutFigureCount(Side::Enemy) == 0)
        return TurnResult::Perfect;
    if (IsDeadPlayerOrEnemy(data)) return TurnResult::Knockout;
    if (IsCanPutEitherFigure(data, data.enemyPlayer())) {
        data.currentPlayer = data.enemyPlayer();
        return TurnResult::NextSide;
    }
    return IsCanPutEitherFigure(data, data.currentPlayer) ? TurnResult::Pass : TurnResult::NoMoreMove;
}

// Hit points come first, and two sides at 0 draw. On the board, a side with no figures loses to
// one that has some, whatever their hit points. Otherwise figures and hit points are added: 20 +
// 35 = 55 loses to 16 + 45 = 61.
Outcome Judge(const GameData& data) {
    const auto& [player, enemy] = data.playerParam;
    if (IsDeadPlayerOrEnemy(data)) return {Compare(player.hp, enemy.hp), ResultType::Settlement};
    const int own = data.panel.PutFigureCount(Side::Player);
    const int theirs = data.panel.PutFigureCount(Side::Enemy);
    const bool swept = (own == 0) != (theirs == 0);
    return {swept ? Compare(own, theirs) : Compare(own + player.hp, theirs + enemy.hp),
            ResultType::Judgement};
}

// Both sides' hit points are stored whatever the result, but items and gold only after a win.
// Otherwise they are overwritten with nothing, so no earlier spoils remain. The character and the
// enemy data must exist, as both are dereferenced.
void SetResult(const GameData& data, Outcome outcome, SaveData& save) {
    const auto& [player, enemy] = data.playerParam;
    SugorokuData& run = save.sugorokuData;
    const bool won = outcome.result == Result::Win;
    if (won) {
        save.questDataList.tmpQuestData.SetBit(run.sugorokuPosX, run.sugorokuPosY,
                                               QuestPanelInfo::PanelInfoBit::enemyKill);
    }
    save.characterDataList.GetCharacterData(data.characterId)->SetHP(player.hp);
    save.battleData.enemyCharacterData->SetHP(enemy.hp);
    save.battleData.gotItems = won ? player.gotItem : std::vector<int>();
    save.battleData.stealGold = won ? player.stealGold : 0;
    run.battleResult = outcome.result;
    run.isBattle = false;
}

}  // namespace Ombrisel2::BattleJudge
