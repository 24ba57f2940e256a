// The move pass of `SugorokuFlowJob`.

#include "core/screen/CreatePrefab.h"
#include "core/sound/SEPlayer.h"
#include "engine/base/Time.h"
#include "engine/tween/ValueTween.h"
#include "questboard/board/DirectionSelectJob.h"
#include "questboard/flow/SugorokuFlowJob.h"

namespace Ombrisel2 {

using namespace SugorokuSystem;
using Direction = SugorokuData::Direction;

namespace {

constexpr float hopsPerSecond = 4;
constexpr char hopSound[] = "ClicksOpenCloseDropElyxirRMM10 - Mono";
constexpr char appearSound[] = "Neutral_Medium_Whoosh_02";

// Depends on where the piece stands: once SetPlayerCell has run, this is one cell further on.
MapCell CellAhead() {
    return Neighbour(PlayerCell(), Run().direction);
}

/// The piece changes rows, in the order of drawing, where that is least seen.
float GetDirectionZ(float from, float to, float rate) {
    // Going TopRight from depth 2 to 3, the piece keeps 2 up to a rate of 0.79 and takes 3 from
    // 0.8 on.
    switch (Run().direction) {
        case Direction::TopLeft: return rate >= 0.5f ? to : from;
        case Direction::TopRight: return rate >= 0.8f ? to : from;
        default: return rate >= 0.3f ? to : from;
    }
}

}  // namespace

Routine SugorokuFlowJob::DirectionSelectSequence() {
    // A run that does not fit is ended before the move is counted or the direction cleared.
    if (const std::optional<std::string> misfit = FindMisfit()) {
        co_yield EndRunFor(*misfit);
        co_return;
    }
    ++Run().moveCount;
    // A restart may have left the choice of a move that was undone, or the step of a menu's shop.
    Run().direction = Direction::None;
    SetEventStep(0);
    // Waited for until it closes: a layout without it would be waited for with no end.
    CreatePrefab::CreateSugoroku("DirectionSelect")->RequireInChildren<DirectionSelectJob>();
    // A save that is loaded from the settings brings a direction of its own, which is no answer.
    while (DirectionSelectJob::instance() || Run().direction == Direction::None) {
        // Repeated in each frame of the wait, so achievements can level up while the player is
        // still choosing.
        LiveSave().achievementData.CheckLevelUpAll();
        co_yield NextFrame;
    }
    co_yield CharaMoveSequence();
    EndMove();
}

// Shows the target cell, then moves the piece one cell, and further for as long as forced panels
// carry it on. The direction must be chosen before the call and stays the same for the whole
// slide.
Routine SugorokuFlowJob::CharaMoveSequence() {
    co_yield AppearMap();
    co_yield PlayFieldBeforeAnimation(false);
    MainChara().SetParent(PlayerCell().x, PlayerCell().y, true);
    // The piece still stands on the cell it is leaving. After SetPlayerCell this would play the
    // clip of the target instead.
    PlayAfterMoveAnimation();

    // The player's cell changes before each hop is drawn, and a slide takes several hops. The lock
    // keeps a save from holding a place in the middle of it.
    SaveData::SetLockSave(true);
    bool sliding = false;
    do {
        const MapCell fromCell = PlayerCell();
        const Vec3 from = MainChara().GetPosition(fromCell.x, fromCell.y);
        SetCharaFlip();
        SetPlayerCell(CellAhead());
        Map().Discover(PlayerCell());
        // Tested on the new cell, which is only passed through if it carries the piece on. Going
        // from A over forced cells B and C to D marks B and C but not D. `sliding` stays set, so
        // the hop onto D is silent too.
        if (IsForceMove()) {
            sliding = true;
            SetKeptBit(PlayerCell(), PanelBit::End);
        }
        co_yield Hop(from, fromCell, sliding);
    } while (IsForceMove());
    co_yield NextFrame;
    SaveData::SetLockSave(false);

    MainChara().SetParent(PlayerCell().x, PlayerCell().y, false);
    Map().SetPlayerPositionCenter();
}

// The player's cell is already the target here, so the start has to be handed in. Background and
// music change as the hop begins.
Routine SugorokuFlowJob::Hop(Vec3 from, MapCell fromCell, bool sliding) {
    SetCurrentBG();
    PlayCurrentBGM();
    MainChara().Play(Panel().effect == PanelEffect::NoMove ? "Idle2" : "Idle");

    const Vec3 to = MainChara().GetPosition(PlayerCell().x, PlayerCell().y);
    const Vec2 viewFrom = Map().PanelPosition(fromCell);
    const Vec2 viewTo = Map().PanelPosition(PlayerCell());
    for (float rate = 0; rate < 1;) {
        // A hop takes a quarter of a second. With frames of 0.1 seconds the rate runs 0.4, 0.8, 1,
        // and the cap makes the piece land exactly on its cell.
        rate = std::min(1.0f, rate + Time::Delta() * hopsPerSecond);
        MainChara().SetPosition({Vec2(glm::mix(from, to, rate)), GetDirectionZ(from.z, to.z, rate)});
        Map().SetCenter(glm::mix(viewFrom, viewTo, rate));
        // While sliding, the short circuit skips Jump() as well as the sound.
        if (!sliding && MainChara().Jump()) SEPlayer::Play(hopSound);
        co_yield NextFrame;
    }
}

Routine SugorokuFlowJob::AppearMap() {
    const MapCell target = CellAhead();
    if (!Map().IsUndiscovered(target)) co_return;

    SetRunBit(target, PanelBit::openInvisible);
    // The wait below also ends at once if there is no panel to wait for.
    const Handle<Node> panel = Map().AppearPanel(target.x, target.y);
    SEPlayer::Play(appearSound);
    while (panel && panel->GetComponent<ValueTween>()) co_yield NextFrame;
}

// A forced panel carries the piece on only if there is a cell ahead and it is not a NoMove one. At
// an edge or before a NoMove cell the slide ends on the forced panel itself.
bool SugorokuFlowJob::IsForceMove() {
    const SugorokuPanelMaster* next = Map().GetPanelMaster(CellAhead().x, CellAhead().y);
    return Panel().effect == PanelEffect::ForceMove && next && next->effect != PanelEffect::NoMove;
}

void SugorokuFlowJob::SetCharaFlip() {
    // Every direction but the two left ones, None included, leaves the piece unflipped.
    const bool left = Run().direction == Direction::TopLeft || Run().direction == Direction::BottomLeft;
    Run().isCharaFlip = Run().isCharaDirectionLeft = left;
    MainChara().SetFlip(left);
}

}  // namespace Ombrisel2
