/*
 * Plays one move from the placing of the figure to the upkeep after it. Move yields the results as
 * events, first for the landing and then wave by wave, and the helpers here turn each event into
 * balls, effects and sounds at its cell. PlayMove then applies the summed points, the mover's
 * curse, the upkeep of objects and the combo gauge, in that order. The waits between these steps
 * leave the balls time to arrive before the next change begins.
 */
#include "battle/flow/MoveFlow.h"

#include "battle/BattleRoot.h"
#include "battle/rules/BattleSetup.h"
#include "battle/rules/Move.h"
#include "battle/view/BattleChara.h"
#include "battle/view/BattleEffect.h"
#include "battle/view/BattlePanel.h"
#include "battle/view/BattlePanelItem.h"
#include "battle/view/BattlePanelObject.h"
#include "battle/view/EffectParts.h"
#include "core/screen/CreatePrefab.h"
#include "core/sound/SEPlayer.h"

namespace Ombrisel2 {
namespace {

using enum FigureElement;

constexpr float placeSeconds = 0.4f;
constexpr float waveSeconds = 0.1f;
constexpr float ballSeconds = 0.8f;
constexpr float stageSeconds = 1;
constexpr float gaugeSeconds = 0.7f;
constexpr float comboBannerSeconds = 3;
constexpr float usedObjectSeconds = 2;

/// Where an element's ball flies: to which number, and whether of the mover or of the opponent.
constexpr struct {
    // ShowStrike indexes the rows by the number of the element, so their order has to follow
    // FigureElement, and a new element needs a row at its own number. Row 0 is only a filler.
    Gauge gauge;
    bool toMover;
} ballTargets[] = {{},
                   {Gauge::HP, false},
                   {Gauge::MP, false},
                   {Gauge::Protection, true},
                   {Gauge::Curse, false},
                   {Gauge::HP, true},
                   {Gauge::MP, true},
                   {Gauge::Gold, true},
                   {Gauge::Counter, true},
                   {Gauge::MP, false}};

void ShowStrike(Vec2 from, const Move::Strike& strike, float lifeFallRate) {
    const GameData& data = BattleRoot::Data();
    const auto [gauge, toMover] = ballTargets[ToInt(strike.element)];
    const int side = toMover ? data.currentPlayer : data.enemyPlayer();
    // A LifeFall strike is split in two balls that add up to its amount. With an amount of 10 and
    // a share of 4, 6 go to the gauge in the table and 4 to the hit points; other elements have a
    // share of 0 and send one ball.
    const int onHitPoints = strike.element == LifeFall ? LifeFallHPShare(strike.amount, lifeFallRate) : 0;
    // A guard belongs to the opponent, so it is not shown on a ball that flies to the mover,
    // except for Steal.
    const bool guarded = strike.guarded && (!toMover || strike.element == Steal);
    BattleEffect::CreateBall(from, {strike.element, strike.amount - onHitPoints, side, gauge, guarded});
    if (strike.element == LifeFall)
        BattleEffect::CreateBall(from, {LifeFall, onHitPoints, side, Gauge::HP, guarded});
}

/// One ball for each change to a side, in the picture of a gain or of a loss.
void ShowAmounts(Vec2 from, const AttackPoint& points) {
    const GameData& data = BattleRoot::Data();
    const auto show = [&](int change, int side, Gauge gauge, FigureElement gain, FigureElement loss) {
        // The sign picks the picture and the ball carries the size without it; a change of 0 sends
        // nothing.
        if (change != 0)
            BattleEffect::CreateBall(from, {change > 0 ? gain : loss, std::abs(change), side, gauge});
    };
    // Damage counts as positive but is a loss, so it is negated: a Damage of 5 becomes -5 and
    // shows an Attacker ball of 5, while -3 would show a Healer ball of 3. Mana damage works the
    // same way.
    show(-points.Damage, data.enemyPlayer(), Gauge::HP, Healer, Attacker);
    show(-points.ManaDamage, data.enemyPlayer(), Gauge::MP, Manataker, Magician);
    show(points.Heal, data.currentPlayer, Gauge::HP, Healer, Attacker);
    show(points.Mana, data.currentPlayer, Gauge::MP, Manataker, Magician);
    show(points.AddGold, data.currentPlayer, Gauge::Gold, Steal, UseGold);
}

void ShowObjectEffect(const BattleObjects::Effect& effect) {
    BattlePanelObject& objects = BattlePanelObject::Required();
    ShowAmounts(BattleRoot::GetPanelPosition(effect.cell), effect.points);
    ShowAmounts(BattleRoot::GetPanelPosition(effect.cell), effect.cost);
    if (effect.points.hasValue() || effect.cost.hasValue()) objects.GetPanelObject(effect.cell)->Fire();
    // A broken object is handed to PanelDestroy alone; the return keeps it from being erased a
    // second time below.
    if (effect.breaks) return objects.PanelDestroy(effect.cell, effect.object.master(), usedObjectSeconds);
    if (effect.removed) objects.ErasePanelObject(effect.cell, usedObjectSeconds);
}

/// Gives whether any ball has set out.
bool Show(const Move::Event& event, float lifeFallRate) {
    const Vec2 place = BattleRoot::GetPanelPosition(event.cell);
    // Clears the mark of this cell alone, so the marks vanish one by one as the waves reach them.
    BattlePanel::Required().RemoveReverse(event.cell);
    if (event.captured) {
        BattleChara::Required().TurnOver(event.cell);
        SEPlayer::Play("ClicksOpenCloseDropElyxirRMM10 - Mono");
    }
    if (event.missed) BattleEffect::CreateEffect(place, "Effect_Miss");
    if (event.critical && !event.strikes.empty()) BattleEffect::CreateEffect(place, "CriticalEffect");
    for (const Move::Strike& strike : event.strikes) ShowStrike(place, strike, lifeFallRate);
    if (event.item) BattlePanelItem::Required().ClearItem(event.cell, *event.item);

    std::ranges::for_each(event.effects, ShowObjectEffect);
    BattlePanelObject& objects = BattlePanelObject::Required();
    if (event.broken) objects.PanelDestroy(event.cell, event.broken->master(), 0);
    // Read from the battle's data rather than from the event, so the view gets the hit points that
    // the object has by now; a cell without an object is passed over.
    if (const auto& object = BattleRoot::Data().panel.panelObject[event.cell])
        objects.GetPanelObject(event.cell)->SetHP(object->hp);
    // Only strikes count here. Balls from object effects do not, which is why PlayMove also looks
    // at the total points before it decides to wait.
    return !event.strikes.empty();
}

void DispCombo(int combo) {
    // The prefab depends on the side: player index 0 gives "ComboDisplay_1P".
    Node* banner =
        CreatePrefab::CreateBattle(fmt::format("ComboDisplay_{}P", BattleRoot::Data().currentPlayer + 1));
    banner->RequireInChildren<BattleComboDisplayJob>().SetCombo(combo, false);
    DestroyAfter(banner, comboBannerSeconds);
}

Routine SufferCurse(GameData& data) {
    const int curse = data.Mover().curse;
    // Without a curse the routine ends at once, and the move loses no time to the pause below.
    if (curse < 1) co_return;
    const int side = data.currentPlayer;
    const Vec2 from = BattleRoot::Status(side).PositionOf(Gauge::Curse);
    // The curse strikes with its full amount on each gauge: a curse of 3 sends a ball of 3 to the
    // hit points and another 3 to the mana, and a third ball to the combo gauge if the side has a
    // character figure.
    BattleEffect::CreateBall(from, {Attacker, curse, side, Gauge::HP, false, "EffectBall_PAtta_Curse"});
    BattleEffect::CreateBall(from, {LifeFall, curse, side, Gauge::MP, false, "EffectBall_MAtta_Curse"});
    if (data.Mover().hasCharacterFigure()) {
        BattleEffect::CreateBall(from,
                                 {Attacker, curse, side, Gauge::Combo, false, "EffectBall_CmbDmg_Curse"});
    }
    co_yield WaitForSeconds(stageSeconds);
    // The data changes only after the balls have had their time to fly.
    DrainCurse(data);
}

/// Objects age, wander and appear.
Routine KeepUpObjects(GameData& data) {
    BattlePanelObject& objects = BattlePanelObject::Required();
    // The order matters: expired objects leave before the others wander, and new ones come last,
    // so that an object neither ages nor wanders in the step in which it appears.
    const std::vector<Cell> expired = BattleObjects::Age(data.panel);
    for (const Cell cell : expired) {
        objects.GetPanelObject(cell)->SetAnimation("Hide", 1);
        objects.ErasePanelObject(cell, stageSeconds);
    }
    // Waits only if something expired, so that a quiet board does not slow the turn; the same
    // holds for wandering.
    if (!expired.empty()) co_yield WaitForSeconds(stageSeconds);

    const std::vector<BattleObjects::Wandering> steps = BattleObjects::Wander(data.panel);
    for (const BattleObjects::Wandering& step : steps) objects.Move(step, stageSeconds);
    if (!steps.empty()) co_yield WaitForSeconds(stageSeconds);

    // Raised before the placing, so the new objects are those due on the turn that begins.
    // GameStart has already placed those of turn 0.
    ++data.currentTurn;
    for (const auto place : {BattleSetup::PlaceEnemyObjects, BattleSetup::PlaceStageObjects}) {
        for (const BattleSetup::PlacedObject& placed : place(data, data.currentTurn))
            objects.CreatePanelObject(placed.cell);
    }
}

Routine CallCharacterFigure(GameData& data) {
    BattlePlayer& status = BattleRoot::Status(data.currentPlayer);
    status.DispComboMaxEffect(true);
    SEPlayer::Play("Debuff_Sleep_01");
    co_yield WaitForSeconds(gaugeSeconds);
    status.DispComboGauge(false);
    co_yield WaitForSeconds(gaugeSeconds);
    status.DispComboMaxEffect(false);
    // The figure joins the hand only after both waits, once the gauge has been seen to fill and
    // go.
    data.Mover().InsertCharacterFigure();
    SEPlayer::Play("Buff_08");
    // Only the player's full gauges are recorded, in auto battle too, since the side decides.
    if (data.currentPlayer == Side::Player) ++LiveSave().battleData.record.totalComboGaugeMax;
}

}  // namespace

Routine PlayMove(int slot, Cell cell) {
    GameData& data = BattleRoot::Data();
    Move move(data, slot, cell);
    BattleFigure* figure = BattleChara::Required().PutFigure(data.currentPlayer, slot, cell);
    BattleChara::Required().RefreshHand(data.currentPlayer);
    if (move.LevelsUp()) figure->SetEffect("Prefabs/Effects/Effect_PanelLevelUp2", true);
    figure->SetAnimation("Attack", 1, "Idle");
    SEPlayer::Play("Place");
    co_yield WaitForSeconds(placeSeconds);

    bool ballsFly = Show(move.Land(), move.LifeFallRate());
    for (std::vector<Move::Event> wave; !(wave = move.Wave()).empty();) {
        // The |= always calls Show, even if a ball already flies; a short-circuiting || would
        // leave later events unshown.
        for (const Move::Event& event : wave) ballsFly |= Show(event, move.LifeFallRate());
        co_yield WaitForSeconds(waveSeconds);
    }
    BattlePanel::Required().RemoveReverse();
    if (move.Combo() > 1) DispCombo(move.Combo());

    // Taken after the last wave, so that it covers the whole chain.
    const Move::Totals totals = move.Total();
    if (ballsFly || totals.points.hasValue()) co_yield WaitForSeconds(ballSeconds);
    co_yield ShowCounterHit(totals.counterHit);
    // The points take effect only after the balls and the counter hit were shown, and before the
    // curse, which thus falls on the gauges as the move left them.
    CalcResult(data, totals.points);
    co_yield SufferCurse(data);
    co_yield KeepUpObjects(data);
    // AddCombo is called only for a move that feeds the gauge; if it reports true, the character
    // figure is called.
    if (move.FeedsGauge() && data.Mover().AddCombo(move.Combo())) co_yield CallCharacterFigure(data);

    // What follows is the player's own record, which enemy moves must not add to.
    if (data.currentPlayer != Side::Player) co_return;
    LiveSave().battleData.record.totalDamage += totals.points.Damage;
    move.AddTo(LiveSave().battleData.record);
}

Routine ShowCounterHit(int damage) {
    // A total of 0 shows no ball and costs no wait.
    if (damage <= 0) co_return;
    const GameData& data = BattleRoot::Data();
    // The ball sets out from the opponent's counter gauge and hits the side that moved.
    BattleEffect::CreateBall(BattleRoot::Status(data.enemyPlayer()).PositionOf(Gauge::Counter),
                             {Attacker, damage, data.currentPlayer, Gauge::HP});
    co_yield WaitForSeconds(stageSeconds);
}

}  // namespace Ombrisel2
