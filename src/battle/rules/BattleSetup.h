#pragma once

#include <vector>

#include "battle/model/GameData.h"

/// How a battle is laid out. Each function that puts things on the board gives their cells.
namespace Ombrisel2::BattleSetup {

/// Both sides with their shuffled decks, and the bare panels of the stage, from the save's battle record.
GameData FromSave(SaveData& save);

/// A battle object just put on the board, and how long it waits before it drops in, if it comes at the start.
/// The wait is drawn with its place, whenever it comes, so that the draws after it do not hang on when.
struct PlacedObject {
    Cell cell;
    float delay = 0;

    bool operator==(const PlacedObject&) const = default;
};

/// The objects that the stage's shape, or the enemy's list, has for the start (turn 0) or for after that
/// move.
std::vector<PlacedObject> PlaceStageObjects(GameData& data, int turn);
std::vector<PlacedObject> PlaceEnemyObjects(GameData& data, int turn);
std::vector<Cell> PlaceChests(GameData& data);
/// Two figures a side in the middle and, unless against a boss, a few more beside them on a large stage.
std::vector<Cell> PlaceFigures(GameData& data, bool isBoss);

/// Fills the empty places of a hand while the deck lasts, and gives their slots.
std::vector<int> RefillHand(GamePlayerParam& side);

/// The vacant cells that lie between two panels, and so can be enclosed.
std::vector<Cell> GetFreePanel(const GamePanel& board);

}  // namespace Ombrisel2::BattleSetup
