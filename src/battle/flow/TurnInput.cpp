/*
 * Follows the pointer frame by frame until the player settles on a figure with a cell, or a figure
 * with its spell. Presses, drags and releases work through picked, pushPos and the board's
 * selected and pushCount: a change of selected draws a new preview, and a pushCount above 1
 * confirms the placement. Once choice is set the handlers fall silent, and the destructor clears
 * the screen to suit what was chosen. It must be the player's turn, because picked figures are
 * looked up in the mover's hand but shown in the player's.
 */
#include "battle/flow/TurnInput.h"

#include "battle/BattleRoot.h"
#include "battle/rules/Move.h"
#include "battle/view/BattleFigureInfo.h"
#include "battle/view/BattlePanel.h"
#include "battle/view/BattlePanelItem.h"
#include "battle/view/BattlePanelObject.h"
#include "battle/view/BattlePlayer.h"
#include "core/sound/SEPlayer.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/routine/Stream.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {
namespace {

/// How far the pointer goes before a held figure follows it.
constexpr float dragDistance = 10;
constexpr char tapSound[] = "Other03 - Mono";

BattlePanel& Board() {
    return BattlePanel::Required();
}

// Covers figures, objects and chests, since an explanation can set any of the three to its
// selected animation.
void ResetAnim() {
    BattleChara::Required().ResetAnim();
    BattlePanelObject::Required().ResetAnim();
    BattlePanelItem::Required().ResetAnim();
}

/// All of a choice but the markers on what it would capture, which the move takes away as it goes.
void ClearCursors() {
    BattleFigureInfo::Hide();
    Board().RemoveSelect();
    Board().ClearSpellSelect();
    BattlePlayer::ClearEstimation();
    BattlePanelObject::Required().EstimationEffect({});
    BattlePanelObject::Required().DispLevel(false);
    BattleChara::Required().WeaknessDisp({});
    ResetAnim();
}

}  // namespace

// Used when no placement follows, so the capture markers go as well.
void ClearChoice() {
    ClearCursors();
    Board().RemoveReverse();
    BattleChara::Required().ResetSelect(Side::Player);
}

TurnInput::TurnInput(Component* owner) : data(BattleRoot::Data()), figures(BattleChara::Required()) {
    ShowHand(true);
    // This gate lies in front of every handler, so after a choice no further input can alter it or
    // the screen.
    const auto frames = EveryFrame(owner).Where([this] { return !choice; });
    handlers.Add(frames.Where(Input::WasPressed).Subscribe([this] { OnPress(); }));
    handlers.Add(
        frames.Where([this] { return pushPos && Input::IsHeld(); }).Subscribe([this] { FollowPointer(); }));
    handlers.Add(frames.Where(Input::WasReleased).Subscribe([this] { OnRelease(); }));
    // Taps and drags both only set the board's selection, and this one handler draws the preview
    // for either.
    handlers.Add(frames.Select([] { return Board().selected; }).OnChange().Subscribe([this](auto cell) {
        Preview(cell);
    }));
    // A second tap on the cell and the button of the placement window both raise the count, so
    // they confirm along the same path. A figure must be picked by then.
    handlers.Add(frames.Where([] { return Board().pushCount > 1; }).Subscribe([this] {
        SEPlayer::Play(tapSound);
        choice = Choice{*picked, Board().selected};
    }));
}

TurnInput::~TurnInput() {
    // The scene may be going with it.
    if (!BattleChara::instance()) return;
    // A destructor must not throw, and this one may run while a fault unwinds the battle's routine: a part
    // that the clearing lacks halts the game at the end of the frame, as it would have anywhere else.
    try {
        ShowHand(false);
        figures.DispDiskCheck(true);
        // A chosen placement keeps its capture markers for the move to take away. A spell, or no
        // choice at all, clears everything.
        choice && choice->cell ? ClearCursors() : ClearChoice();
    } catch (const ResourceFault& fault) {
        Engine::Get().HaltAtEndOfFrame(fault);
    }
}

void TurnInput::ToggleFigures() {
    // The setting is remembered because previews and cancelling have to restore it after they
    // change the discs.
    figureVisible = !figureVisible;
    figures.DispDiskCheck(figureVisible);
}

void TurnInput::OnPress() {
    const Vec2 point = Input::Pointer();
    const std::optional<Cell> cell = BattleRoot::CellAt(point);
    // A button or a cursor answers for itself.
    pressUsed = Collider::Pick(point) != nullptr;
    if (const auto hand = figures.PressedSlot()) {
        if (hand->player == Side::Player) return PressHand(hand->index);
        // With nothing picked, a press on the enemy's hand explains the figure.
        if (!picked) return Explain(*figures.GetSelectFigure(hand->player, hand->index));
        // With a figure picked, the same press counts as one on nothing, so its release cancels
        // the pick.
        pressUsed = false;
    } else if (cell && cell == Board().selected) {
        // The picked figure has been carried to the selected cell, so a press there takes hold of
        // it again and can start a new drag.
        pushPos = point;
    } else if (!picked) {
        ExplainAt(point);
    }
}

void TurnInput::PressHand(int slot) {
    // Pressing another figure only drops the present pick. It takes a further press to pick that
    // other one.
    if (picked != slot && picked) return Cancel();
    if (CanPlace(slot)) return Pick(slot);
    Explain(*figures.GetSelectFigure(Side::Player, slot));
}

void TurnInput::Pick(int slot) {
    // Has to come first, as it resets picked and pushPos, which are set next.
    Cancel();
    picked = slot;
    pushPos = Input::Pointer();
    SEPlayer::Play(tapSound);
    figures.ShowCursors([slot](int each) { return each == slot; });
    for (const BattlePanelReverse::PutMap& put : BattlePanelReverse::DetectPutAll(data, Picked())) {
        Board().CreateSelect(put.cell, put.Attribute(), CursorColor::plain);
    }
    BattlePanelObject::Required().EstimationEffect(Picked());
    figures.WeaknessDisp(Picked());
    // Works only once picked is set, and opens the figure's page with its spell until a cell is
    // selected.
    Preview(std::nullopt);
}

void TurnInput::ExplainAt(Vec2 point) {
    // An object answers before a chest, and a chest before a figure, even one that stands in front of it.
    if (const std::optional<Cell> cell = BattlePanel::GetBattlePanelRaycast(point)) {
        // Removes the previous explanation. It must run before the window opens, because clearing
        // hides that window.
        Cancel();
        const GamePanelObject& model = *data.panel.panelObject[*cell];
        BattleFigureInfo::Open().SetBattleObjectInfo(model);
        // A text id of 0 means that the object has no prediction to show.
        if (model.master().predictionTextId != 0)
            Board().CreateSpellSelect(*cell, model.master().GetPrediction());
        BattlePanelObject::Required().GetPanelObject(*cell)->SetAnimation("Selected");
        // Without this, the release of the same press would cancel and close the window just
        // opened.
        pressUsed = true;
    } else if (const std::optional<Cell> cell = BattlePanelItem::Required().GetTreasureBoxRaycast(point)) {
        Cancel();
        BattleFigureInfo::Open().SetTreasureBoxInfo();
        BattlePanelItem::Required().GetItem(*cell)->Play("Selected");
        pressUsed = true;
    } else if (const std::optional<Cell> cell = BattlePanel::GetPutFigureRaycast(point)) {
        Explain(*figures.GetFieldChara(*cell));
    }
}

void TurnInput::Explain(BattleFigure& figure) {
    Cancel();
    BattleFigureInfo::Open().SetFigureParam(figure.figureParam());
    figure.SetAnimation("Selected");
    pressUsed = true;
}

void TurnInput::FollowPointer() {
    // Once begun, a drag lasts until the release, even if the pointer comes back. From (100, 100)
    // to (106, 108) the distance is exactly 10, which is enough to begin.
    dragging = dragging || glm::distance(Input::Pointer(), *pushPos) >= dragDistance;
    if (!dragging) return;
    Board().selected = Board().GetPanelRaycast(Input::Pointer());
    // A drag that ends where it began is also a tap there, which must not count as the second.
    Board().pushCount = 0;
    // Off the board's panels the figure hangs at the pointer. Over a cell, the preview places it
    // there instead.
    if (!Board().selected) figures.Carry(Side::Player, *picked, Input::Pointer());
}

void TurnInput::OnRelease() {
    pushPos.reset();
    // Reads the flag and clears it in one step, so the next press starts without a drag.
    if (std::exchange(dragging, false)) {
        if (!Board().selected) return Cancel();
        // The drop stands for the first tap, so one more tap on the cell confirms it.
        Board().pushCount = 1;
    } else if (!pressUsed) {
        Cancel();
    }
}

void TurnInput::Preview(std::optional<Cell> cell) {
    // The selection can also change while nothing is picked, for instance when it is cleared by a
    // cancel.
    if (!picked) return;
    Board().RemoveReverse();
    BattlePlayer::ClearEstimation();
    ResetAnim();
    // Undoes the previous preview, which may have made closing figures visible while the rest show
    // as discs.
    figures.DispDiskCheck(figureVisible);
    BattleFigure& figure = *figures.GetSelectFigure(Side::Player, *picked);
    figure.SetAnimation("Selected");
    if (!cell) {
        // The action given to the page chooses the spell, by making a choice without a cell.
        BattleFigureInfo::Open().SetFigureParam(Picked(), picked, data.Mover().HasCastSpell(*picked),
                                                [this] { choice = Choice{*picked}; });
        return;
    }

    SEPlayer::Play(tapSound);
    figures.Carry(Side::Player, *picked, *cell);
    const BattlePanelReverse::PutMap put = BattlePanelReverse::DetectPut(data, *cell, Picked());
    for (size_t line = 0; line < put.map.size(); ++line) {
        // A line that captures nothing has no closing figure to light up.
        if (put.map[line].empty()) continue;
        for (const BattlePanelReverse::ReverseInfo& info : put.map[line])
            Board().CreateEffect(info.cell, info.attr);
        BattleFigure& closing = *figures.GetFieldChara(put.ClosingCell(line));
        closing.SetAnimation("Selected");
        closing.SetFigureVisibility(true);
    }

    const Move::Preview preview = Move::Try(data, *picked, *cell);
    BattlePlayer::Estimate(preview.points);
    BattleRoot::Status(Side::Player).DispKariCombo(put.NumReverse());
    // A copy, so that a level gained by the move appears in the preview alone: a figure at level 2
    // is shown at 3 while the hand keeps 2.
    GameFigureParam placed = Picked();
    if (preview.levelsUp) {
        figure.SetDispLevel(++placed.level);
        figure.SetEffect("Prefabs/Effects/Effect_FigureLevelUp", false);
    }
    // The confirm button sets the count straight to 2, as if the cell had been tapped twice.
    BattleFigureInfo::Open().SetPlacement(
        placed, preview.modifiers, [] { Board().pushCount = 2; }, [this] { Cancel(); });
}

void TurnInput::Cancel() {
    picked.reset();
    pushPos.reset();
    ClearChoice();
    // Follows the clearing and brings back the disc setting that the player last chose.
    figures.DispDiskCheck(figureVisible);
    ShowHand(true);
}

void TurnInput::ShowHand(bool choosing) {
    figures.ShowCursors([&](int slot) { return choosing && CanPlace(slot); });
    for (int slot = 0; slot < GamePlayerParam::StockCharacter; ++slot) {
        BattleFigure* figure = figures.GetSelectFigure(Side::Player, slot);
        if (!figure) continue;
        const GameFigureParam& param = figure->figureParam();
        const GamePlayerParam& side = data.playerParam[Side::Player];
        // The overlay needs a spell not yet cast and enough MP, and is withheld from spells that
        // are paid in HP.
        const bool ready = choosing && !side.HasCastSpell(slot) && side.SpellMPCheck(param) &&
                           param.GetSpellMaster()->consumType != SpellMaster::ConsumeType::HP;
        figure->DispOverlay(BattleFigure::OverlayDispType::SpellOK, ready);
    }
}

// False for an empty slot, and for a figure that would capture nothing anywhere on the board.
bool TurnInput::CanPlace(int slot) const {
    const auto& figure = data.Mover().hand[slot];
    return figure && BattlePanelReverse::HasReverse(data, *figure);
}

}  // namespace Ombrisel2
