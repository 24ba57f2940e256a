#pragma once

#include <string_view>

#include "battle/rules/Move.h"
#include "support/TestData.h"

namespace Ombrisel2 {

void PrintTo(const Cell& cell, std::ostream* out);
void PrintTo(const AttackPoint& points, std::ostream* out);

/// A test of the battle's rules, with no scene, on a board that is drawn in letters.
class BattleBoardTest : public DataTest {
protected:
    static constexpr int allyId = 11, foeId = 12, plainId = 13;
    static constexpr int objectId = 2, chestItem = 40;

    struct Played {
        AttackPoint points;
        int counterHit = 0, combo = 0;
        /// The figure's own cell first, and then the waves.
        std::vector<Move::Event> events;
        BattleRecord record;
    };

    BattleBoardTest();

    /// Begins afresh: the player to move with `ally` in slot 0, and each side at 50 of 100 HP and 20 of 40
    /// MP. The rows are drawn from the top corner, and the rest of the board is bare. `o` is `ally`, `x` is
    /// `foe`, `p` a figure of the player's with no element, `C` the enemy's character figure, `$` a chest,
    /// `*` the object and `#` a hole.
    void Lay(std::initializer_list<std::string_view> rows);
    /// Makes the whole move with slot 0, and applies it.
    Played Play(Cell cell = {});

    /// Both make the row anew: that of `ally`, and that of the object.
    FigureMaster& SetAlly(std::initializer_list<FigureMaster::Element> elements);
    BattleObjectMaster& SetObject(BattleObjectMaster::PanelCondition when,
                                  BattleObjectMaster::PanelEffectTypes what, int category = 0,
                                  int amount = 0);
    /// Gives `ally` a new piece, for the test to fill in.
    EquipMaster& Equip();

    GamePlayerParam& player() { return data.playerParam[Side::Player]; }
    GamePlayerParam& enemy() { return data.playerParam[Side::Enemy]; }

    GameData data;
    GameFigureParam ally{.player = Side::Player, .figureId = allyId};
    GameFigureParam foe{.player = Side::Enemy, .figureId = foeId};
};

}  // namespace Ombrisel2
