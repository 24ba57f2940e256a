#pragma once

#include <vector>

#include "battle/model/GameData.h"

/// How a battle is laid out. Each function that puts things on the board gives their cells.
namespace Ombrisel2::BattleSetup {

/// Both sides with their shuffled decks, and the bare panels of the stage, from the save's battle record.
GameData FromSave(SaveData& save);

/// The objects that the stage's shape, or the enemy's list, has for the start (turn 0) or for after that
/// move.
std::vector<Cell> PlaceStageObjects(GameData& data, int turn);
std::vector<Cell> PlaceEnemyObjects(GameData& data, int turn);
std::vector<Cell> PlaceChests(GameData& data);
/// Two figures a side in the middle and, unless against a boss, a few more beside them on a large stage.
std::vector<Cell> PlaceFigures(GameData& data, bool isBoss);

/// Fills the empty places of a hand while the deck lasts, and gives their slots.
std::vector<int> RefillHand(GamePlayerParam& side);

/// The vacant cells that lie between two panels, and so can be enclosed.
std::vector<Cell> GetFreePanel(const GamePanel& board);

}  // namespace Ombrisel2::BattleSetup
