/*
 * Resolves one placement against the battle data, which it changes as it goes. Construction takes
 * the figure from the hand, finds the enclosed lines and puts the figure on the board; `Land` then
 * handles its own cell, and each `Wave` goes one cell further along every line. Captures write
 * their outcome back into `putMap` and objects add to `objectPoints`, so `Total` is complete only
 * after the last wave. The strikes in the events are for showing and do not feed the total.
 */
#include "battle/rules/Move.h"

#include "battle/rules/EffectiveRandom.h"
#include "core/util/ExMethod.h"
#include "engine/base/Log.h"

namespace Ombrisel2 {
namespace {

using BattleObjects::Condition;
using BattlePanelReverse::ReverseInfo;

/// The bits of an attribute mask that count toward a combo.
constexpr int comboBits = 0xFFFE;

// An empty board gives 0 instead of a division by zero; 3 own figures against 5 give 0.375.
float MoversShare(const GameData& data) {
    const int own = data.panel.PutFigureCount(data.currentPlayer);
    const int all = own + data.panel.PutFigureCount(data.enemyPlayer());
    return all == 0 ? 0 : static_cast<float>(own) / static_cast<float>(all);
}

// The effect of such an object is also passed on as the condition for its result, so a stone acts
// under whatever effect its master names.
bool ActsWhenEnclosed(const BattleObjectMaster& master) {
    return master.effect == Condition::Interpose || master.effect == Condition::HP0 ||
           master.effect == Condition::KillTurn0 ||
           master.effectType == BattleObjectMaster::PanelEffectTypes::Stone;
}

}  // namespace

// The lines, the twin and the share are all read before the figure is written to the board;
// afterwards the cell would hold the new figure instead of what stood there.
Move::Move(GameData& data, int slot, Cell cell, bool rolls)
    : data(data),
      figure(data.Mover().TakeFromHand(slot)),
      putMap(BattlePanelReverse::DetectPut(data, cell, figure)),
      rolls(rolls),
      levelsUp(BattlePanelReverse::IsPutOnCharacterFigure(data, figure, cell)),
      lifeFallRate(MoversShare(data)) {
    // Raises the level in the mover's data and in this copy together, so the figure set on the
    // board below has the new level.
    if (levelsUp) data.Mover().SetFigureLevel(figure.figureId, ++figure.level);
    protectionLeft.fill(data.Opponent().protection);
    data.panel.putFigure[cell] = figure;
}

// Takes the data by value, so everything the move changes is lost with the copy and the real
// battle stays as it was.
Move::Preview Move::Try(GameData data, int slot, Cell cell) {
    Move move(data, slot, cell, false);
    for (auto& object : data.panel.panelObject) {
        if (object && object->master().disp == 0) object.reset();
    }
    move.Land();
    // Copied before the waves, since enclosed objects can add to `gained` as well.
    const Modifiers modifiers = move.gained;
    while (!move.Wave().empty()) {
    }
    return {move.Total().points, modifiers, move.levelsUp};
}

Move::Event Move::Land() {
    using BattleObjects::GetCurrentObjectResult;
    Event event{putMap.cell};
    TakeChest(event);
    Gather(GetCurrentObjectResult(data, event.cell, figure, {Condition::AutoEveryTurn, true, true}), event);
    Gather(GetCurrentObjectResult(data, event.cell, figure, {Condition::Put}), event);
    for (const auto& effect : BattleObjects::GetEveryTurnBattleObject(data, figure)) Gather(effect, event);
    // They count for this move's captures already.
    if (gained != Modifiers{}) data.Mover().hendou[figure.figureId] += gained;
    return event;
}

std::vector<Move::Event> Move::Wave() {
    std::vector<Event> events;
    for (size_t line = 0; line < putMap.map.size(); ++line) {
        // Lines differ in length; a finished one is skipped while longer ones go on. An event is
        // made for every cell reached, so an empty result means that all lines are done.
        if (wave >= putMap.map[line].size()) continue;
        ReverseInfo& info = putMap.map[line][wave];
        Event& event = events.emplace_back(info.cell);
        if (data.panel.putFigure[info.cell]) {
            Capture(info, event);
        } else if (data.panel.panelObject[info.cell]) {
            // Only attributes common to both ends of the line, the placed figure and the closing
            // one, work on the object.
            Enclose(info, figure.Attr() & data.panel.putFigure[putMap.ClosingCell(line)]->Attr(), event);
        }
        TakeChest(event);
        itemCount += event.item.has_value();
    }
    ++wave;
    return events;
}

Move::Totals Move::Total() const {
    // Protection comes off before the counter-attack is worked out, and the life fall is split
    // last. This uses the opponent's full protection, not `protectionLeft`, which the strikes have
    // run down.
    Totals totals{putMap.GetAttackPoint(data, figure)};
    totals.points += objectPoints;
    totals.points.CalcProtection(data.Opponent().protection, data.Mover().curse);
    totals.counterHit = totals.points.CalcCounter(data.Opponent().counterAttack);
    totals.points.CalcLifeFall(lifeFallRate);
    return totals;
}

void Move::AddTo(BattleRecord& record) const {
    record.totalCombo += FeedsGauge() ? combo : 0;
    record.totalCritical += criticalCount;
    record.totalChest += itemCount;
}

void Move::Capture(ReverseInfo& info, Event& event) {
    GameFigureParam& target = *data.panel.putFigure[info.cell];
    if (target.IsCharacterFigure()) return;
    const GamePlayerParam& mover = data.Mover();
    event.captured = true;
    // The old owner's guard rate is needed, so the figure changes sides only afterwards. A hit
    // rate of 90 against a guard of 20 leaves 70, which the curve turns into 82.3 percent.
    event.missed = rolls && !EffectiveRandom::Rand(mover.GetHitRate(figure) -
                                                   data.playerParam[target.player].GetGuardRate(target));
    target.player = figure.player;
    if (event.missed) {
        // A missed figure still changes sides, but without attributes it fires nothing and adds no
        // combo.
        info.attr = 0;
        return;
    }
    event.critical = rolls && Random::Range(0, 100) < mover.GetCriticalRate(figure);
    if (event.critical) {
        info.attr |= ElementBit(FigureElement::CriticalFlag);
        ++criticalCount;
    }
    // Bit 0 is masked out: attributes 0b0111 count as 2.
    const int fired = ExMethod::BitCount(info.attr & comboBits);
    if (rolls) Log::Info("Add Combo Count += {}", fired);
    combo += fired;
    Fire(info.attr, std::nullopt, event);
    if (!info.equipSyuzoku) return;

    // The equipment is read directly, so `equipSyuzoku` must be set only for a figure that carries
    // some. Elements shared with it fire a second time, at a fixed amount, and count toward the
    // combo again.
    const EquipMaster& equip = *figure.GetEquipMaster();
    const int bonusAttr = info.attr & equip.GetElementBit() & comboBits;
    if (rolls && bonusAttr != 0) Log::Info("Add Combo Count Tokkou += {}", ExMethod::BitCount(bonusAttr));
    combo += ExMethod::BitCount(bonusAttr);
    Fire(bonusAttr, equip.GetSyuzokuParam(figure.enhance), event);
}

void Move::Fire(int attr, std::optional<int> fixedAmount, Event& event) {
    const bool countered =
        data.Opponent().counterAttack > 0 && !(putMap.Attribute() & ElementBit(FigureElement::Curse));
    for (const FigureElement element : allElements) {
        if (!(attr & ElementBit(element)) || !figure.HasElement(element)) continue;
        const int amount =
            fixedAmount.value_or(BattlePanelReverse::CaptureStrength(data, figure, element, attr));
        int& pool = protectionLeft[element];
        const bool absorbable = element == FigureElement::Attacker || element == FigureElement::Steal;
        // The pool shrinks only while something is left in it, and a strike counts as absorbed
        // only if the pool covers it whole. With 10 against strikes of 4, the pool goes 6, 2, -2:
        // two are absorbed and the third is not.
        const bool absorbed = absorbable && amount >= 1 && pool >= 1 && (pool -= amount) >= 0;
        event.strikes.push_back({element, amount, absorbed || countered});
    }
}

void Move::TakeChest(Event& event) {
    // Emptying the cell in the same step keeps a chest from being taken twice.
    const std::optional<GamePanelItem> chest = std::exchange(data.panel.panelItem[event.cell], std::nullopt);
    if (!chest) return;
    if (rolls) Log::Info("Get Item {}", chest->itemId);
    event.item = data.Mover().gotItem.emplace_back(chest->itemId);
}

void Move::Enclose(const ReverseInfo& info, int sharedAttr, Event& event) {
    std::optional<GamePanelObject>& object = data.panel.panelObject[info.cell];
    const BattleObjectMaster& master = object->master();
    if (ActsWhenEnclosed(master)) {
        Gather(BattleObjects::GetCurrentObjectResult(data, info.cell, figure,
                                                     {master.effect, info.successElement}),
               event);
        // Acting may have removed the object from the cell, and nothing is then left to break.
        if (!object) return;
    }
    bool breaks =
        master.elementDestroy != FigureElement::None && (sharedAttr & ElementBit(master.elementDestroy));
    if (!breaks && (sharedAttr & ElementBit(FigureElement::Attacker)) && object->hp >= 1) {
        // Damage stays on the object between moves. With 30 hit points and a strength of 12 it
        // goes 18, 6, -6 and breaks the third time.
        object->hp -= figure.BaseStrength(FigureElement::Attacker);
        breaks = object->hp <= 0;
    }
    if (breaks) event.broken = std::exchange(object, std::nullopt);
}

void Move::Gather(const std::optional<BattleObjects::Effect>& effect, Event& event) {
    if (!effect) return;
    objectPoints += effect->points;
    objectPoints += effect->cost;
    gained += effect->modifiers;
    event.effects.push_back(*effect);
}

void DrainCurse(GameData& data) {
    // Cleared as it is read, so the same curse is not drained again. A curse of 5 costs 5 from
    // each of the three.
    const int curse = std::exchange(data.Mover().curse, 0);
    CalcResult(data, {.Heal = -curse, .Mana = -curse});
    data.Mover().SubCombo(curse);
}

}  // namespace Ombrisel2
