/*
 * Keeps one side's panel in step with the battle data and lays previews of a move over it. Init
 * picks the side; until then Update does nothing, and afterwards it reads that side's numbers
 * afresh each frame, so gauges, stances, loot and combo need no call when they change. Estimate
 * splits a move into one Estimation per side, and SetEstimation writes it into texts, which
 * ShowStances reads back to decide what to show. ClearEstimation sends zeros down the same path.
 */
#include "battle/view/BattlePlayer.h"

#include "battle/BattleRoot.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

/// Magic points are shown once the player has this figure.
constexpr int figureThatBringsMagic = 3;
constexpr int elementSymbolText = 512;
constexpr int mostElementsShown = 5;

/// The amount with its sign, after the colour tag for a gain or for a loss.
std::string Signed(int amount, std::string_view gainTag, std::string_view lossTag = {}) {
    // Zero gives an empty text, and IsEstimated relies on that to tell whether a preview is up.
    return amount == 0 ? "" : fmt::format("{}{:+}", amount > 0 ? gainTag : lossTag, amount);
}

}  // namespace

void BattlePlayer::Stance::Bind(const Binder& binder, const std::string& name) {
    binder.Bind(parent, name);
    binder.Bind(target, name + "Target");
    binder.Bind(label, name + "Label");
    binder.Bind(estimationLabel, name + "EstimationLabel");
}

void BattlePlayer::Init(int side, const CharacterData& character) {
    // Has to come first: playerParam() dereferences index, and the gauges and DispComboGauge below
    // read through it.
    index = side;
    faceSprite->SetImage(character.GetCharacterMaster()->spriteName);
    nameLabel->SetText(character.GetCharacterMaster()->GetName());
    rankLabel->SetText(std::to_string(character.rank));
    hpGauge->Initialize(playerParam().hp, playerParam().hpMax);
    mpGauge->Initialize(playerParam().mp, playerParam().mpMax);
    mpGauge->node()->SetActive(LiveSave().unlockFigureData.IsUnlock(figureThatBringsMagic));
    DispComboGauge(true);
}

Vec2 BattlePlayer::PositionOf(Gauge gauge) const {
    switch (gauge) {
        case Gauge::HP: return hpGauge->Target();
        case Gauge::MP: return mpGauge->Target();
        case Gauge::Gold: return goldTarget->WorldPosition();
        case Gauge::Protection: return protection.target->WorldPosition();
        case Gauge::Curse: return curse.target->WorldPosition();
        case Gauge::Counter: return counter.target->WorldPosition();
        case Gauge::Combo: return comboSlider->node()->WorldPosition();
    }
    return {};
}

void BattlePlayer::SetEstimation(const Estimation& next) {
    // Life fall arrives as a positive loss, so it is negated to get its minus and the loss tag: 20
    // is shown as -20.
    hpGauge->SetEstimation(Signed(next.hp, "[80FF80]", "[ff0000]"), Signed(-next.lifeFallHP, "", "[d752eb]"));
    mpGauge->SetEstimation(Signed(next.mp, "[FFFF80]", "[2883f8]"), Signed(-next.lifeFallMP, "", "[d752eb]"));
    protection.estimationLabel->SetText(Signed(next.protection, ""));
    curse.estimationLabel->SetText(Signed(next.curse, ""));
    counter.estimationLabel->SetText(Signed(next.counterAttack, ""));

    const auto gain = [](int amount) { return std::max(amount, 0); };
    // One signed change feeds two entries: hp of -120 gives attack 120 and heal 0, while 50 gives
    // attack 0 and heal 50. Gold keeps its sign, so a robbed side's entry shows a minus.
    const std::pair<const char*, int> entries[] = {
        {"attack", gain(-next.hp)},
        {"mpAttack", gain(-next.mp)},
        {"heal", gain(next.hp)},
        {"healMp", gain(next.mp)},
        {"steal", next.gold},
        {"protection", next.protection},
        {"counter", next.counterAttack},
        {"curse", next.curse},
        {"lifeFall", next.lifeFallHP + next.lifeFallMP},
    };
    for (const auto& [name, amount] : entries) {
        Node& entry = estimationGrid->node()->Require(std::string(name) + "Estimation");
        entry.SetActive(amount != 0);
        entry.RequireInChildren<Label>().SetText(fmt::format("{}iPts", amount));
    }
    estimationGrid->Reposition();
}

void BattlePlayer::Estimate(const AttackPoint& points) {
    const GameData& data = BattleRoot::Data();
    // Fields not named stay 0, so each call replaces the panel's whole preview. With Steal 30 and
    // AddGold 20 the moving side previews 50 gold and the other side -30.
    BattleRoot::Status(data.currentPlayer)
        .SetEstimation({.hp = points.Heal,
                        .mp = points.Mana,
                        .protection = points.Protection,
                        .gold = points.Steal + points.AddGold,
                        .counterAttack = points.CounterAttack});
    BattleRoot::Status(data.enemyPlayer())
        .SetEstimation({.hp = -points.Damage,
                        .mp = -points.ManaDamage,
                        .gold = -points.Steal,
                        .curse = points.Curse,
                        .lifeFallHP = points.LifeFallHP,
                        .lifeFallMP = points.LifeFallMP});
}

void BattlePlayer::ClearEstimation() {
    Estimate({});
    // The combo preview is kept outside Estimation, so it needs its own reset on each panel.
    for (int side = 0; side < Side::Count; ++side) BattleRoot::Status(side).DispKariCombo(0);
}

void BattlePlayer::DispComboGauge(bool show) {
    comboGauge->SetActive(show && playerParam().hasCharacterFigure());
}

void BattlePlayer::SetElementCount() {
    const ElementCounts counts = playerParam().CountElements();
    std::string text;
    int shown = 0;
    for (const FigureElement element : allElements) {
        // The count is tested first, so an element with none doesn't use up one of the five
        // places.
        if (counts[element] == 0 || shown++ >= mostElementsShown) continue;
        text +=
            fmt::format("{}{} ", TextMaster::GetText(elementSymbolText + ToInt(element)), counts[element]);
    }
    attrCountLabel->SetText(text);
}

void BattlePlayer::Bind(Binder& binder) {
    BIND_FIELDS(binder, faceSprite, nameLabel, rankLabel, attrCountLabel, goldGetLabel, hpGauge, mpGauge,
                hpDanger, goldTarget, comboGauge, comboGaugeMaxEffect, comboSlider, comboEstimationSlider,
                estimationGrid, Items);
    protection.Bind(binder, "protection");
    curse.Bind(binder, "curse");
    counter.Bind(binder, "counter");
}

void BattlePlayer::Update() {
    // Tests whether a side was set, not its number, so side 0 passes.
    if (!index) return;
    const GamePlayerParam& side = playerParam();
    hpGauge->Follow(side.hp, side.hpMax);
    mpGauge->Follow(side.mp, side.mpMax);
    // Integer division rounds the limit down: with hpMax 50 it is 12, so 12 lights the warning and
    // 13 doesn't.
    hpDanger->SetActive(side.hp > 0 && side.hp <= side.hpMax / 4);
    ShowStances();
    ShowLoot();
    ShowCombo();
}

const GamePlayerParam& BattlePlayer::playerParam() const {
    return BattleRoot::Data().playerParam[*index];
}

void BattlePlayer::ShowStances() {
    const GamePlayerParam& side = playerParam();
    const bool estimating = protection.IsEstimated() || curse.IsEstimated() || counter.IsEstimated();
    const int all = side.protection + side.curse + side.counterAttack;
    for (const auto [stance, value] :
         {std::pair(&protection, side.protection), {&curse, side.curse}, {&counter, side.counterAttack}}) {
        const int shown = stance->shown.Follow(value);
        stance->label->SetText(std::to_string(shown));
        // While any stance has a preview, just the previewed ones show. Otherwise a stance shows
        // when the total equals its own value, so the other two must add up to nothing. One that
        // falls from 5 to 0 with the others at 0 still passes, and stays until its count drops
        // below 1.
        stance->parent->SetActive(estimating ? stance->IsEstimated() : shown >= 1 && all == value);
    }
}

void BattlePlayer::ShowLoot() {
    const GamePlayerParam& side = playerParam();
    goldGetLabel->SetText(side.stealGold == 0 ? "" : "iGold" + std::to_string(side.stealGold));
    for (size_t i = 0; i < std::min(Items.size(), side.gotItem.size()); ++i) {
        // An active node marks a filled slot, so its icon is set once and later changes to that
        // place in gotItem aren't picked up.
        if (Items[i]->node()->IsActive()) continue;
        Items[i]->SetImage(Masters().itemMaster.Get(side.gotItem[i]).iconSprite);
        Items[i]->node()->SetActive(true);
        Items[i]->node()->Parent()->Require<Grid>().Reposition();
    }
}

void BattlePlayer::ShowCombo() {
    const GamePlayerParam& side = playerParam();
    const auto share = [&](int combo) {
        return static_cast<float>(combo) / static_cast<float>(std::max(side.comboMax, 1));
    };
    comboSlider->SetValue(comboGaugeMaxEffect->IsActive() ? 1 : share(side.combo));
    // The previewed gain is the square of the count: combo 4, a count of 3 and comboMax 20 give
    // 13/20, or 0.65.
    comboEstimationSlider->SetValue(share(side.combo + kariCombo * kariCombo));
}

}  // namespace Ombrisel2
