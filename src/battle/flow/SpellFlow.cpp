/*
 * Carries a spell from its offer on screen to its settled result. OfferSpell copies the caster
 * into an Aiming, lets one of three routines fill it from the spell's page or from taps, clears
 * the screen and, if the answer is yes, runs CastSpell. CastSpell resolves the spell on the shared
 * GameData first and only then plays it, so the show routines replay an outcome that is already
 * fixed in the Cast. Settle comes last, once the show has ended.
 */
#include "battle/flow/SpellFlow.h"

#include "battle/BattleRoot.h"
#include "battle/flow/MoveFlow.h"
#include "battle/flow/TurnInput.h"
#include "battle/view/BattleChara.h"
#include "battle/view/BattleEffect.h"
#include "battle/view/BattleFigureInfo.h"
#include "battle/view/BattlePanel.h"
#include "battle/view/BattlePanelObject.h"
#include "core/dialog/SystemMessageJob.h"
#include "core/effect/Shake.h"
#include "core/sound/SEPlayer.h"
#include "core/util/Find.h"
#include "engine/input/Input.h"

namespace Ombrisel2 {
namespace {

using BattleSpell::Aim;

constexpr int boardIsFullText = 838;
constexpr int raiseObjectText = 1090;
constexpr float windUpSeconds = 1;
constexpr float settleSeconds = 0.5f;
// Both area shows wait this long once for the whole volley, not once for each target.
constexpr float volleySeconds = 1.2f;
constexpr float shakeSeconds = 0.5f;
constexpr float missSeconds = 5;

// Gives the world position of either kind of aim. An aim at a hand needs a figure in that slot,
// since the pointer is used at once.
Vec2 PlaceOf(const Aim& aim) {
    if (const Cell* cell = std::get_if<Cell>(&aim)) return BattleRoot::GetPanelPosition(*cell);
    const HandSlot slot = std::get<HandSlot>(aim);
    return BattleChara::Required().GetSelectFigure(slot.player, slot.index)->node()->WorldPosition();
}

void FlyTo(const BattleSpell::Cast& cast, Vec2 origin, Vec2 place) {
    BattleEffect::CreateEffectSpell(origin, place, cast.caster.GetSpellMaster()->prefabName);
}

void ShowMiss(Vec2 place) {
    BattleEffect::CreateEffect(place, "Effect_Miss", missSeconds);
}

void ShowChangedFigure(Cell cell) {
    SEPlayer::Play("Summon");
    BattleChara::Required().TurnOver(cell);
}

/// The board has changed already; this shows it, a moment after the spell arrives.
Routine ShowAimed(BattleSpell::Cast cast, Vec2 origin) {
    const Vec2 place = PlaceOf(cast.aim);
    FlyTo(cast, origin, place);
    co_yield WaitForSeconds(BattleEffect::flightSeconds);
    if (cast.ShowsMiss()) ShowMiss(place);
    const Cell* aimed = std::get_if<Cell>(&cast.aim);
    // A failed cast changes nothing more on screen. An aim at a hand ends here even on success,
    // because the steps below need a cell.
    if (!cast.success || !aimed) co_return;

    const Cell cell = *aimed;
    const GameData& data = BattleRoot::Data();
    // The views still show the board as it was before the cast, so a difference between view and
    // data tells which change to play. The figure is compared first, then the panel.
    if (const BattleFigure* figure = BattleChara::Required().GetFieldChara(cell);
        figure && figure->figureParam() != data.panel.putFigure[cell]) {
        co_yield NextFrame;
        ShowChangedFigure(cell);
    } else if (BattlePanel::Required().HasPanel(cell) != data.panel.map[cell]) {
        co_yield WaitForSeconds(settleSeconds);
        SEPlayer::Play("Summon");
        BattlePanel::Required().SyncPanels();
    } else if (cast.caster.GetSpellMaster()->magicEffect == SpellMaster::MagicEffectType::MakePanel) {
        // Neither figure nor panel differs here, so the object is recognised by the spell's effect
        // type instead.
        BattlePanelObject& objects = BattlePanelObject::Required();
        co_yield NextFrame;
        // On the object that goes up, before it gives way to its stronger self.
        if (cast.raised) BattleEffect::CreateEffect(place, "Effect_PanelLevelUp");
        // The old object goes before the pause and the new one comes after it, so the two never
        // share the cell.
        objects.ErasePanelObject(cell, 0);
        co_yield WaitForSeconds(settleSeconds);
        SEPlayer::Play("Summon");
        objects.CreatePanelObject(cell);
    }
}

/// Each target has rolled for itself.
Routine ShowAreaAttack(BattleSpell::Cast cast, Vec2 origin) {
    for (const BattleSpell::Trial& trial : cast.trials) {
        // Only hits send a missile. A target that was missed gets just its mark, after the wait.
        if (trial.hit) FlyTo(cast, origin, BattleRoot::GetPanelPosition(trial.cell));
    }
    co_yield WaitForSeconds(volleySeconds);

    const GameData& data = BattleRoot::Data();
    const int damage = BattleSpell::DamagePerTarget(cast.caster);
    // Read once before the loop, so that every ball of the volley carries the same flag.
    const bool countered = data.Opponent().counterAttack > 0;
    bool hurts = false;
    for (const BattleSpell::Trial& trial : cast.trials) {
        const Vec2 place = BattleRoot::GetPanelPosition(trial.cell);
        if (!trial.hit) {
            ShowMiss(place);
            continue;
        }
        BattleEffect::CreateBall(place,
                                 {FigureElement::Attacker, damage, data.enemyPlayer(), Gauge::HP, countered});
        hurts = true;
    }
    // The balls have a flight of their own after the volley. Waiting for it lets the single shake
    // fall as they arrive, and a volley without a hit shakes nothing.
    co_yield WaitForSeconds(BattleEffect::flightSeconds);
    if (hurts) ShakeEx::Required().Play(shakeSeconds);
    co_yield ShowCounterHit(cast.counterHit);
}

// Unlike the area attack, this sends a missile to each target whether its trial hit or not, then
// turns the figure or marks the miss after one shared wait.
Routine ShowConversion(BattleSpell::Cast cast, Vec2 origin) {
    for (const BattleSpell::Trial& trial : cast.trials)
        FlyTo(cast, origin, BattleRoot::GetPanelPosition(trial.cell));
    co_yield WaitForSeconds(volleySeconds);
    for (const BattleSpell::Trial& trial : cast.trials) {
        if (trial.hit) {
            ShowChangedFigure(trial.cell);
        } else {
            ShowMiss(BattleRoot::GetPanelPosition(trial.cell));
        }
    }
}

/// What the player has made of the spell's offer so far.
struct Aiming {
    GameFigureParam caster;
    // Empty while the player is still deciding. The aiming routines run until it holds true for a
    // cast or false for a cancel.
    std::optional<bool> confirmed;
    // Stays empty for an area spell, which leaves nothing to pick.
    std::optional<Aim> aim;

    void ShowPreview(const GameData& data) const {
        if (const std::optional<AttackPoint> points = BattleSpell::Preview(data, caster))
            BattlePlayer::Estimate(*points);
    }

    /// Opens the spell's page, with the button to cast if there is anything to cast at.
    void Ask(bool canCast) {
        // Both callbacks keep the address of this object, so it must stay where it is while the
        // page can call them. OfferSpell holds it in its own frame until the page is hidden.
        BattleFigureInfo::Open().SetSpellInfo(
            caster, canCast ? [this] { confirmed = true; } : BattleFigureInfo::Action(),
            [this] { confirmed = false; });
    }
};

// Marks all the targets and then waits for the page alone, as taps on the board are not read.
// Without targets the page gets an empty cast action, so only its cancel callback can end the
// wait.
Routine ConfirmArea(const GameData& data, Aiming& aiming) {
    const std::vector<Cell> targets = BattleSpell::Targets(data, aiming.caster);
    for (const Cell cell : targets) {
        BattlePanel::Required().CreateEffect(cell, ElementBit(FigureElement::Attacker));
        BattleChara::Required().GetFieldChara(cell)->SetAnimation("Selected");
    }
    aiming.ShowPreview(data);
    aiming.Ask(!targets.empty());
    co_yield WaitUntil([&] { return aiming.confirmed.has_value(); });
}

/// A first tap on a cell aims there, and a second casts. A tap on nothing cancels, until there is an aim.
Routine ChooseCell(const GameData& data, Aiming& aiming) {
    BattlePanel& board = BattlePanel::Required();
    const auto raises = [&](Cell cell) { return BattleSpell::RaisesObject(data, aiming.caster, cell); };
    for (const Cell cell : BattleSpell::Targets(data, aiming.caster)) {
        board.CreateSelect(cell, 0, CursorColor::spell,
                           raises(cell) ? TextMaster::GetText(raiseObjectText) : "");
    }
    BattlePanelObject::Required().DispLevel(aiming.caster.GetSpellMaster()->target ==
                                            SpellMaster::TargetType::Panel);
    aiming.ShowPreview(data);
    // The page opens without a way to cast, since nothing is aimed at yet.
    aiming.Ask(false);

    std::optional<Cell> aimed;
    while (!aiming.confirmed) {
        // Yields before looking, so that input from the frame that opened the offer is not taken
        // for an answer.
        co_yield NextFrame;
        if (board.pushCount > 1) {
            aiming.confirmed = true;
        } else if (board.selected != aimed) {
            // Remembering the selection keeps this branch from running again until a different
            // cell is selected, so the aim can move from cell to cell before the cast.
            const Cell cell = *(aimed = board.selected);
            aiming.aim = cell;
            board.CreateSpellSelect(
                cell, TextMaster::GetText(raises(cell) ? raiseObjectText
                                                       : aiming.caster.GetSpellMaster()->dispPredictionText));
            // Opens the page again, now with the button to cast at the new aim.
            aiming.Ask(true);
        } else if (!aimed && Input::WasReleased()) {
            aiming.confirmed = false;
        }
    }
}

/// The same with the figures of both hands in place of cells, all framed until one is tapped.
Routine ChooseHand(const GameData& data, Aiming& aiming) {
    BattleChara& figures = BattleChara::Required();
    const std::vector<HandSlot> targets = BattleSpell::HandTargets(data, aiming.caster);
    figures.ShowHandCursors([&](HandSlot slot) { return Contains(targets, slot); });
    aiming.ShowPreview(data);
    aiming.Ask(false);

    std::optional<HandSlot> aimed;
    while (!aiming.confirmed) {
        co_yield NextFrame;
        const std::optional<HandSlot> pressed = figures.PressedSlot();
        // Only a press on the slot already aimed at casts. A press on another target moves the
        // aim, and once there is an aim, a press on a figure that is no target does nothing.
        if (pressed && pressed == aimed) {
            aiming.confirmed = true;
        } else if (pressed && Contains(targets, *pressed)) {
            aiming.aim = *(aimed = pressed);
            // Only the aim keeps its frame, though every figure of the hands can still be tapped.
            figures.ShowHandCursors([&](HandSlot slot) { return slot == aimed; });
            figures.ResetAnim();
            figures.GetSelectFigure(pressed->player, pressed->index)->SetAnimation("Selected");
            aiming.Ask(true);
        } else if (!aimed && Input::WasReleased()) {
            aiming.confirmed = false;
        }
    }
    // Reached on cast and cancel alike, so no frame is left on either hand.
    figures.ShowHandCursors([](HandSlot) { return false; });
}

}  // namespace

Routine OfferSpell(int slot) {
    const GameData& data = BattleRoot::Data();
    // The slot must hold a figure. Aiming gets its own copy of it, which the previews and target
    // searches use.
    Aiming aiming{*data.Mover().hand[slot]};
    const SpellMaster& spell = *aiming.caster.GetSpellMaster();
    if (!BattleSpell::CanUseMagic(data.panel, spell)) {
        co_yield SystemMessageJob::BattleShowMessage(TextMaster::GetText(boardIsFullText),
                                                     SystemMessageJob::ButtonType::Ok);
        co_return;
    }
    // The chosen routine writes its answer through a reference to aiming, which lives in this
    // frame, so this routine has to wait for it here.
    co_yield BattleSpell::IsArea(spell) ? ConfirmArea(data, aiming)
    : BattleSpell::AimsAtHand(spell)    ? ChooseHand(data, aiming)
                                        : ChooseCell(data, aiming);
    // Done for both answers and before the cast, so that no marker or window of the aiming lies
    // over the show.
    ClearChoice();
    // All three routines end only with an answer, so confirmed has a value here. The default cell
    // merely fills the argument for an area spell, whose targets do not depend on it.
    if (*aiming.confirmed) co_yield CastSpell(slot, aiming.aim.value_or(Cell{}));
}

Routine CastSpell(int slot, Aim aim) {
    GameData& data = BattleRoot::Data();
    BattleFigure& figure = *BattleChara::Required().GetSelectFigure(data.currentPlayer, slot);
    // The outcome is fixed from here on. The later steps take the caster from the cast and no
    // longer from the hand.
    const BattleSpell::Cast cast = BattleSpell::Resolve(data, slot, aim);
    const SpellMaster& spell = *cast.caster.GetSpellMaster();
    const Vec2 origin = figure.node()->WorldPosition();
    figure.UseSpell(spell.GetName(cast.caster.level));
    figure.SetAnimation("Special", 1, "Idle");
    co_yield WaitForSeconds(windUpSeconds);

    co_yield BattleSpell::IsAreaAttack(spell) ? ShowAreaAttack(cast, origin)
    : BattleSpell::IsArea(spell)              ? ShowConversion(cast, origin)
                                              : ShowAimed(cast, origin);
    // Must follow the show, which still reads the opponent's counter-attack from data while it
    // plays.
    BattleSpell::Settle(data, cast);
}

}  // namespace Ombrisel2
