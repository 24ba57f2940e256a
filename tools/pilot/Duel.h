#pragma once

#include <string>

#include "battle/model/Cell.h"
#include "pilot/Pilot.h"
#include "pilot/Staging.h"

/// The pilot in battle.
namespace Ombrisel2::Duel {

struct Order {
    int enemyId = 101;
    int rank = 3;
    int characterId = 1;
    int themeId = 1;
    bool isBoss = false;
};

/// Stages a battle in the first quest, with its lessons seen; `prepare` runs on the save before that.
void Open(Pilot& pilot, const Order& order, const Staging::Prepare& prepare = {});

/// Whether a battle waits for the player's choice.
bool IsPlayersTurn();
bool AwaitTurn(Pilot& pilot);

/// Both in screen units.
Vec2 PointOf(Cell cell);
Vec2 PointOfHand(int slot);

/// Plays the computer's best move for the player, by taps.
void PlayBestMove(Pilot& pilot);

/// What the screen shows otherwise than the battle has it; empty when they agree.
std::string Disagreement();

}  // namespace Ombrisel2::Duel
