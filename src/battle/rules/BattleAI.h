#pragma once

#include <optional>
#include <vector>

#include "battle/model/GameData.h"

namespace Ombrisel2 {

/// The computer player, for one turn of the side that is to move. It only chooses.
class BattleAI {
public:
    struct AIScore {
        int score;
        int figureIdx;
        Cell cell;
    };

    explicit BattleAI(const GameData& data) : data(data) {}

    /// Scores the placements of one figure of the hand, as the board stands now.
    void MakePutList(int slot);
    /// Where to aim that figure's spell, if it is to be cast now; an area spell gets any cell. A figure casts
    /// once a turn.
    std::optional<Cell> CheckSpell(int slot) const;
    /// The best placement or, by the enemy's lack of accuracy, the worst. When a spell has spoilt that one,
    /// the hand is scored again.
    std::optional<AIScore> Choose();

    /// The player's side never pays with hit points, and the enemy keeps a tenth of them.
    bool CheckMP(const GameFigureParam& figure) const;
    /// The best placement of the whole hand.
    static std::optional<AIScore> BestMove(const GameData& data);

private:
    void ScoreHand();
    std::optional<AIScore> Pick(bool best) const;

    const GameData& data;
    std::vector<AIScore> scoreList;
};

}  // namespace Ombrisel2
