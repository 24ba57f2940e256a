#include "battle/BattleRoot.h"
#include "battle/rules/BattleAI.h"
#include "battle/view/BattleResult.h"
#include "pilot/Duel.h"
#include "pilot/gallery/Gallery.h"

namespace Ombrisel2 {
namespace {

void PlayTurns(Pilot& pilot, int turns) {
    for (int i = 0; i < turns && !BattleResult::instance(); ++i) {
        Duel::PlayBestMove(pilot);
        pilot.Await("the next turn", [] { return Duel::IsPlayersTurn() || BattleResult::instance(); }, 6000);
        pilot.Step(2);
    }
}

void ShowMove(Gallery& gallery, const std::string& name) {
    Pilot& pilot = gallery.pilot;
    gallery.Shot(name + "-1-turn");
    const BattleAI::AIScore best = BattleAI::BestMove(BattleRoot::Data()).value();
    pilot.TapAt(Duel::PointOfHand(best.figureIdx));
    gallery.Shot(name + "-2-picked");
    pilot.TapAt(Duel::PointOf(best.cell));
    gallery.Shot(name + "-3-preview");
    pilot.Tap("decideButton");
    gallery.Shot(name + "-4-move", 50);
}

const Gallery::Wing battle("battle", [](Gallery& gallery) {
    Pilot& pilot = gallery.pilot;
    Duel::Open(pilot, {});
    Duel::AwaitTurn(pilot);
    ShowMove(gallery, "early");
    Duel::AwaitTurn(pilot);
    PlayTurns(pilot, Cell::count);
    gallery.Shot("early-5-result", 120);

    Duel::Open(pilot, {.enemyId = 323, .rank = 14, .characterId = 5, .themeId = 3}, Staging::MakeRich);
    Duel::AwaitTurn(pilot);
    PlayTurns(pilot, 4);
    ShowMove(gallery, "late");
    Duel::AwaitTurn(pilot);
    pilot.Tap("diskCheckButton");
    gallery.Shot("late-5-discs");
});

}  // namespace
}  // namespace Ombrisel2
