#pragma once

#include <optional>

#include "battle/model/Cell.h"
#include "battle/model/GamePlayerParam.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {

/// The characters who bend a rule of battle when they fight, by id.
enum class Fighter { ReplacesObjects = 2, FindsEveryChest = 3, RaisesObjects = 4, StacksTwins = 5 };

/// A chest on a cell.
struct GamePanelItem {
    int itemId = 0;
    /// Its place in the enemy's list; the later, the rarer.
    int chestType = 0;
};

/// A battle object on a cell.
struct GamePanelObject {
    int battleObjectId = 0;
    int level = 1;
    /// The moves until it disappears; 0 for never.
    int turnLife = 0;
    int hp = 0;

    static GamePanelObject Make(int id, int level) {
        const BattleObjectMaster& row = Masters().battleObjectMaster.Get(id);
        return {id, level, std::max(row.destroyTurn, 0), row.hp};
    }
    const BattleObjectMaster& master() const { return Masters().battleObjectMaster.Get(battleObjectId); }
};

/// The board.
struct GamePanel {
    /// Whether the cell has a panel at all.
    PerCell<bool> map{};
    PerCell<std::optional<GamePanelObject>> panelObject;
    PerCell<std::optional<GamePanelItem>> panelItem;
    PerCell<std::optional<GameFigureParam>> putFigure;

    /// False outside the board too.
    bool HasPanel(Cell cell) const { return cell.IsInside() && map[cell]; }
    /// A panel with nothing on it.
    bool IsVacant(Cell cell) const {
        return HasPanel(cell) && !putFigure[cell] && !panelObject[cell] && !panelItem[cell];
    }
    int GetPanelCount() const { return static_cast<int>(std::ranges::count(map, true)); }
    int PutFigureCount(int player) const {
        return static_cast<int>(std::ranges::count_if(
            putFigure, [&](const auto& each) { return each && each->player == player; }));
    }
};

/// All that the rules know of one battle. It is a value, so a move can be tried on a copy.
struct GameData {
    int enemyMasterId = 0;
    /// The player's fighter.
    int characterId = 0;
    int questLevel = 1;

    int currentPlayer = Side::Player;
    /// The moves made so far.
    int currentTurn = 0;
    std::array<GamePlayerParam, Side::Count> playerParam;
    GamePanel panel;

    int enemyPlayer() const { return 1 - currentPlayer; }
    GamePlayerParam& Mover() { return playerParam[currentPlayer]; }
    const GamePlayerParam& Mover() const { return playerParam[currentPlayer]; }
    GamePlayerParam& Opponent() { return playerParam[enemyPlayer()]; }
    const GamePlayerParam& Opponent() const { return playerParam[enemyPlayer()]; }

    const EnemyMaster& enemyMaster() const { return Masters().enemyMaster.Get(enemyMasterId); }
    /// Whether that side is the player's, and fights as that character.
    bool FightsAs(int player, Fighter fighter) const {
        return player == Side::Player && characterId == ToInt(fighter);
    }
};

/// The cells for which `test` holds, in the order of `cells`.
std::vector<Cell> CellsWhere(std::predicate<Cell> auto test, std::span<const Cell> cells = cellsByRow) {
    std::vector<Cell> found;
    std::ranges::copy_if(cells, std::back_inserter(found), test);
    return found;
}

}  // namespace Ombrisel2
