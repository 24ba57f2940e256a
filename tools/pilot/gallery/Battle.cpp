/*
 * Stages three duels and takes pictures at fixed points: a whole battle from its first move to the
 * result, a later turn of a richer one, and the windows of an object and a spell. Each duel is
 * opened afresh and must reach the player's turn before anything is tapped, since the best move
 * and the hand are read from the live battle data.
 */
#include "battle/BattleRoot.h"
#include "battle/rules/BattleAI.h"
#include "battle/rules/BattleSpell.h"
#include "battle/view/BattleResult.h"
#include "engine/base/Log.h"
#include "pilot/Duel.h"
#include "pilot/gallery/Gallery.h"

namespace Ombrisel2 {
namespace {

void PlayTurns(Pilot& pilot, int turns) {
    for (int i = 0; i < turns && !BattleResult::instance(); ++i) {
        Duel::PlayBestMove(pilot);
        // The result must end the wait too, or the last move of a battle would wait for a turn
        // that never comes.
        pilot.Await("the next turn", [] { return Duel::IsPlayersTurn() || BattleResult::instance(); }, 6000);
        pilot.Step(2);
    }
}

void ShowMove(Gallery& gallery, const std::string& name) {
    Pilot& pilot = gallery.pilot;
    gallery.Shot(name + "-1-turn");
    // Taken once, before the first tap, so that the figure and the cell belong to the same move.
    // There must be a move left, as value() throws without one.
    const BattleAI::AIScore best = BattleAI::BestMove(BattleRoot::Data()).value();
    pilot.TapAt(Duel::PointOfHand(best.figureIdx));
    gallery.Shot(name + "-2-picked");
    pilot.TapAt(Duel::PointOf(best.cell));
    gallery.Shot(name + "-3-preview");
    pilot.Tap("decideButton");
    gallery.Shot(name + "-4-move", 50);
}

/// The window of an object, and then those of a spell.
void ShowWindows(Gallery& gallery) {
    constexpr int herbalist = 2;
    Pilot& pilot = gallery.pilot;
    Duel::Open(pilot, {.enemyId = 323, .rank = 14, .themeId = 3}, [](SaveData& save) {
        // Empties the troop and binds to it in one statement, so that herbalists are its only
        // units and hand[0] has a spell to show.
        TroopData& troop = save.characterDataList.GetCharacterData(1)->troopData = {};
        troop.InsertFigure(herbalist).AddFigureCount(1, TroopData::minFigureCount);
    });
    Duel::AwaitTurn(pilot);
    GameData& data = BattleRoot::Data();
    pilot.TapAt(
        Duel::PointOf(CellsWhere([&](Cell cell) { return data.panel.panelObject[cell].has_value(); }).at(0)));
    gallery.Shot("object");

    // Full mp makes the spell affordable on the first turn.
    data.Mover().mp = data.Mover().mpMax;
    const std::vector<Cell> targets = BattleSpell::Targets(data, *data.Mover().hand[0]);
    if (targets.empty()) return Log::Error("The herbalist's spell has no cell to aim at");
    const Cell aim = targets.back();
    pilot.TapAt(Duel::PointOfHand(0));
    gallery.Shot("spell-1-ready");
    pilot.Tap("useButton");
    pilot.Tap(fmt::format("cell{}{}", aim.x, aim.y));
    gallery.Shot("spell-2-aimed");
    pilot.Tap("magic2DecideButton");
    gallery.Shot("spell-3-cast");
}

const Gallery::Wing battle("battle", [](Gallery& gallery) {
    Pilot& pilot = gallery.pilot;
    Duel::Open(pilot, {});
    Duel::AwaitTurn(pilot);
    ShowMove(gallery, "early");
    Duel::AwaitTurn(pilot);
    // The number of cells is only an upper bound; PlayTurns stops as soon as the result appears.
    PlayTurns(pilot, Cell::count);
    gallery.Shot("early-5-result", 120);

    Duel::Open(pilot, {.enemyId = 323, .rank = 14, .characterId = 5, .themeId = 3}, Staging::MakeRich);
    Duel::AwaitTurn(pilot);
    PlayTurns(pilot, 4);
    ShowMove(gallery, "late");
    Duel::AwaitTurn(pilot);
    pilot.Tap("diskCheckButton");
    gallery.Shot("late-5-discs");

    ShowWindows(gallery);
});

}  // namespace
}  // namespace Ombrisel2
