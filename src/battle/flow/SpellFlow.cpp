#include "battle/flow/SpellFlow.h"

#include "battle/BattleRoot.h"
#include "battle/flow/MoveFlow.h"
#include "battle/flow/TurnInput.h"
#include "battle/rules/BattleSpell.h"
#include "battle/rules/EffectiveRandom.h"
#include "battle/view/BattleChara.h"
#include "battle/view/BattleEffect.h"
#include "battle/view/BattleFigureInfo.h"
#include "battle/view/BattlePanel.h"
#include "battle/view/BattlePanelObject.h"
#include "core/dialog/SystemMessageJob.h"
#include "core/effect/Shake.h"
#include "core/sound/SEPlayer.h"
#include "engine/input/Input.h"

namespace Ombrisel2 {
namespace {

constexpr int boardIsFullText = 838;
constexpr int raiseObjectText = 1090;
constexpr float windUpSeconds = 1;
constexpr float settleSeconds = 0.5f;
constexpr float volleySeconds = 1.2f;
constexpr float shakeSeconds = 0.5f;

/// One cast: who casts, from where, and how likely each try is to work.
struct Cast {
    GameData& data;
    GameFigureParam caster;
    const SpellMaster& spell;
    Vec2 origin;
    int rate;

    void FlyTo(Cell cell) const {
        BattleEffect::CreateEffectSpell(origin, BattleRoot::GetPanelPosition(cell), spell.prefabName);
    }
    bool Roll() const { return EffectiveRandom::Rand(rate); }
};

void ShowMiss(Cell cell) {
    BattleEffect::CreateEffect(BattleRoot::GetPanelPosition(cell), "Effect_Miss");
}

void ShowChange(const Cast& cast, Cell cell, bool raised) {
    SEPlayer::Play("Summon");
    BattlePanel::instance()->SyncPanels();
    if (cast.data.panel.putFigure[cell]) BattleChara::instance()->TurnOver(cell);
    if (cast.spell.magicEffect != SpellMaster::MagicEffectType::MakePanel) return;
    BattlePanelObject::instance()->CreatePanelObject(cell, false);
    if (raised) BattleEffect::CreateEffect(BattleRoot::GetPanelPosition(cell), "Effect_PanelLevelUp");
}

/// A cast that fails costs nothing.
Routine CastAtCell(Cast cast, Cell aim) {
    cast.FlyTo(aim);
    co_yield WaitForSeconds(BattleEffect::flightSeconds);
    if (cast.Roll()) {
        const bool raised = BattleSpell::RaisesObject(cast.data, cast.caster, aim);
        BattleSpell::CastAt(cast.data, cast.caster, aim);
        BattleSpell::Pay(cast.data, cast.caster);
        ShowChange(cast, aim, raised);
    } else {
        ShowMiss(aim);
    }
    co_yield WaitForSeconds(settleSeconds);
}

/// Each target rolls for itself, and the cast is always paid for.
Routine CastAreaAttack(Cast cast) {
    std::vector<Cell> hits, misses;
    for (const Cell cell : BattleSpell::Targets(cast.data, cast.caster))
        (cast.Roll() ? hits : misses).push_back(cell);
    for (const Cell cell : hits) cast.FlyTo(cell);
    co_yield WaitForSeconds(volleySeconds);

    std::ranges::for_each(misses, ShowMiss);
    const int damage = BattleSpell::DamagePerTarget(cast.caster);
    const int counter = cast.data.Opponent().counterAttack;
    for (const Cell cell : hits) {
        BattleEffect::CreateBall(
            BattleRoot::GetPanelPosition(cell),
            {FigureElement::Attacker, damage, cast.data.enemyPlayer(), Gauge::HP, counter > 0});
    }
    co_yield WaitForSeconds(BattleEffect::flightSeconds);
    if (!hits.empty()) ShakeEx::instance()->Play(shakeSeconds);

    AttackPoint points{.Damage = damage * static_cast<int>(hits.size())};
    co_yield ShowCounterHit(points.CalcCounter(counter));
    CalcResult(cast.data, points);
    BattleSpell::Pay(cast.data, cast.caster);
}

/// Each target rolls for itself, and one more roll decides whether the cast is paid for.
Routine CastConversion(Cast cast) {
    const std::vector<Cell> targets = BattleSpell::ConversionTargets(cast.data, cast.caster);
    for (const Cell cell : targets) cast.FlyTo(cell);
    co_yield WaitForSeconds(volleySeconds);
    for (const Cell cell : targets) {
        if (cast.Roll()) {
            BattleSpell::Convert(cast.data.panel, cast.spell, cell);
            ShowChange(cast, cell, false);
        } else {
            ShowMiss(cell);
        }
    }
    if (cast.Roll()) BattleSpell::Pay(cast.data, cast.caster);
}

/// What the player has made of the spell's offer so far.
struct Aiming {
    GameFigureParam caster;
    std::optional<bool> confirmed;
    std::optional<Cell> aim;

    /// Opens the spell's page, with the button to cast if there is anything to cast at.
    void Ask(bool canCast) {
        BattleFigureInfo::Open().SetSpellInfo(
            caster, canCast ? [this] { confirmed = true; } : BattleFigureInfo::Action(),
            [this] { confirmed = false; });
    }
};

Routine ConfirmArea(const GameData& data, Aiming& aiming) {
    const std::vector<Cell> targets = BattleSpell::Targets(data, aiming.caster);
    for (const Cell cell : targets) {
        BattlePanel::instance()->CreateEffect(cell, ElementBit(FigureElement::Attacker));
        BattleChara::instance()->GetFieldChara(cell)->SetAnimation("Selected");
    }
    AttackPoint points;
    if (BattleSpell::IsAreaAttack(*aiming.caster.GetSpellMaster())) {
        points.Damage = BattleSpell::DamagePerTarget(aiming.caster) * static_cast<int>(targets.size());
        points.CalcCounter(data.Opponent().counterAttack);
    }
    BattlePlayer::Estimate(points += BattleSpell::Cost(aiming.caster));
    aiming.Ask(!targets.empty());
    co_yield WaitUntil([&] { return aiming.confirmed.has_value(); });
}

/// A first tap on a cell aims there, and a second casts. A tap on nothing cancels, until there is an aim.
Routine ChooseCell(const GameData& data, Aiming& aiming) {
    BattlePanel& board = *BattlePanel::instance();
    const auto raises = [&](Cell cell) { return BattleSpell::RaisesObject(data, aiming.caster, cell); };
    for (const Cell cell : BattleSpell::Targets(data, aiming.caster)) {
        board.CreateSelect(cell, 0, CursorColor::spell,
                           raises(cell) ? TextMaster::GetText(raiseObjectText) : "");
    }
    BattlePanelObject::instance()->DispLevel(aiming.caster.GetSpellMaster()->target ==
                                             SpellMaster::TargetType::Panel);
    BattlePlayer::Estimate(BattleSpell::Cost(aiming.caster));
    aiming.Ask(false);

    while (!aiming.confirmed) {
        co_yield NextFrame;
        if (board.pushCount > 1) {
            aiming.confirmed = true;
        } else if (board.selected != aiming.aim) {
            const Cell cell = *(aiming.aim = board.selected);
            board.CreateSpellSelect(
                cell, TextMaster::GetText(raises(cell) ? raiseObjectText
                                                       : aiming.caster.GetSpellMaster()->dispPredictionText));
            aiming.Ask(true);
        } else if (!aiming.aim && Input::WasReleased()) {
            aiming.confirmed = false;
        }
    }
}

}  // namespace

Routine OfferSpell(int slot) {
    const GameData& data = BattleRoot::Data();
    Aiming aiming{*data.Mover().hand[slot]};
    const SpellMaster& spell = *aiming.caster.GetSpellMaster();
    if (!BattleSpell::CanUseMagic(data.panel, spell)) {
        co_yield SystemMessageJob::BattleShowMessage(TextMaster::GetText(boardIsFullText),
                                                     SystemMessageJob::ButtonType::Ok);
        co_return;
    }
    co_yield BattleSpell::IsArea(spell) ? ConfirmArea(data, aiming) : ChooseCell(data, aiming);
    ClearChoice();
    if (*aiming.confirmed) co_yield CastSpell(slot, aiming.aim.value_or(Cell{}));
}

Routine CastSpell(int slot, Cell aim) {
    GameData& data = BattleRoot::Data();
    const GameFigureParam caster = *data.Mover().hand[slot];
    BattleFigure& figure = *BattleChara::instance()->GetSelectFigure(data.currentPlayer, slot);
    const Cast cast{data, caster, *caster.GetSpellMaster(), figure.node()->WorldPosition(),
                    data.Mover().GetSpellRate(caster)};
    figure.UseSpell(cast.spell.GetName(caster.level));
    figure.SetAnimation("Special", 1, "Idle");
    co_yield WaitForSeconds(windUpSeconds);

    co_yield BattleSpell::IsAreaAttack(cast.spell) ? CastAreaAttack(cast)
    : BattleSpell::IsArea(cast.spell)              ? CastConversion(cast)
                                                   : CastAtCell(cast, aim);
}

}  // namespace Ombrisel2
