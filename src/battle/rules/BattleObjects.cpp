/*
 * Works out what the objects on the board do when a figure or a turn sets them off, and ages and
 * moves them. Evaluate computes an Effect from the object's master row, the figure and its
 * equipment, without touching the board. GetCurrentObjectResult wraps it with the trigger test and
 * the removal, and GetEveryTurnBattleObject runs that over the board. The points and costs are
 * only returned here, for the caller to apply.
 */
#include "battle/rules/BattleObjects.h"

#include "core/util/ExMethod.h"

namespace Ombrisel2::BattleObjects {
namespace {

using Type = BattleObjectMaster::PanelEffectTypes;
using enum FigureElement;

/// The values of `effectLogic` that send the amounts to one side, whoever moves.
constexpr int toTheEnemy = 0;
// Any other value leaves the amounts as the mover's own view has them.
constexpr int toThePlayer = 2;

// Rests on the order of the enumerators: a type inserted between these two would count as firing
// an element.
bool FiresAnElement(const BattleObjectMaster& master) {
    return master.effectType >= Type::ElementHP && master.effectType <= Type::Element;
}

/// Away from zero, and never past it.
int Strengthen(int amount, int bonus) {
    if (amount >= 0) return amount + bonus;
    // -10 with a bonus of 5 becomes -15. A negative bonus weakens it and stops at zero: -10 with
    // -4 gives -6, and with -15 gives 0.
    return bonus < 0 ? std::min(amount - bonus, 0) : amount - bonus;
}

AttackPoint CategoryEffect(FigureElement category, int amount) {
    switch (category) {
        case Attacker:
        case Protection:
        case Curse: return {.Damage = amount};
        // Written as a loss of the mover's own magic points; Redirect makes it ManaDamage when it
        // is to land on the opponent.
        case Magician: return {.Mana = -amount};
        case Healer: return {.Heal = amount};
        case Manataker: return {.Mana = amount};
        default: return {};
    }
}

/// A stone gives back the strength of the element that breaks it.
AttackPoint StoneEffect(FigureElement element, int strength) {
    // A Magician stone deals Damage instead, since its usual effect would drain the mover who
    // broke it.
    return CategoryEffect(element == Magician ? Attacker : element, strength);
}

/// Nothing when the side cannot pay.
std::optional<AttackPoint> Price(Type type, int amount, const GamePlayerParam& side) {
    // Hit points must stay above zero after paying, while magic points and gold may be used up. An
    // amount of 20 needs 21 hp, but 20 mp.
    switch (type) {
        case Type::ElementHP:
            return side.hp > amount ? std::optional(AttackPoint{.Heal = -amount}) : std::nullopt;
        case Type::ElementMP:
            return side.mp >= amount ? std::optional(AttackPoint{.Mana = -amount}) : std::nullopt;
        case Type::ElementStealGold:
            return side.stealGold >= amount ? std::optional(AttackPoint{.AddGold = -amount}) : std::nullopt;
        default: return AttackPoint{};
    }
}

/// Rewrites amounts so that they land on `receiver` while `mover` moves.
void Redirect(AttackPoint& points, int receiver, int mover) {
    // Damage 20 meant for the mover becomes Heal -20. For the opponent, Heal 15 becomes Damage -15
    // and Mana -8 becomes ManaDamage 8. Overwriting the target field loses nothing, because the
    // effects built here never fill both fields of a pair.
    if (receiver == mover) {
        if (points.Damage >= 1) points.Heal = -std::exchange(points.Damage, 0);
        return;
    }
    if (points.Heal >= 1) points.Damage = -std::exchange(points.Heal, 0);
    points.ManaDamage = -std::exchange(points.Mana, 0);
}

// The cell must hold an object. Payment and strength are looked up on the figure's own side, while
// the redirection goes by whose turn it is.
Effect Evaluate(const GameData& data, Cell cell, const GameFigureParam& figure, bool successElement) {
    Effect effect{cell, *data.panel.panelObject[cell]};
    const BattleObjectMaster& master = effect.object.master();
    const GamePlayerParam& side = data.playerParam[figure.player];
    const int bonus = EquipmentBonus(figure, effect.object).value_or(0);
    // The factor applies before the bonus, and the fraction is dropped between them: 25 at 1.5
    // gives 37, and a bonus of 5 makes 42.
    const float factor = IsElementOrTypeOrKindOrEquipCategory(figure, master);
    const int amount =
        Strengthen(static_cast<int>(factor * static_cast<float>(master.Amount(effect.object.level))), bonus);

    if (master.effectType == Type::Stone) {
        // A stone that fails still returns an Effect, only without points. Stones also leave
        // before the redirection, so effectLogic has no say in theirs.
        if (successElement)
            effect.points =
                StoneEffect(master.elementDestroy, side.GetAttrParam(figure, master.elementDestroy));
        return effect;
    }
    if (master.effectType == Type::Param) {
        const auto type = static_cast<HendouType>(master.effectCategory);
        if (type >= HendouType::None && type < HendouType::Max) effect.modifiers[type] = amount;
        // Hit and magic points are immediate amounts, not lasting modifiers, so they move over to
        // the points and their modifiers go back to 0.
        effect.points = {.Heal = std::exchange(effect.modifiers[HendouType::HP], 0),
                         .Mana = std::exchange(effect.modifiers[HendouType::MP], 0)};
    } else if (FiresAnElement(master)) {
        // The bonus raises the price as well as the effect, but the factor touches only the
        // effect.
        const auto price =
            Price(master.effectType, Strengthen(master.Amount2(effect.object.level), bonus), side);
        // An unpaid object still counts as triggered: the Effect comes back with neither cost nor
        // points, and the caller may still remove the object.
        if (!price) return effect;
        effect.cost = *price;
        effect.points = CategoryEffect(static_cast<FigureElement>(master.effectCategory), amount);
    }
    if (master.effectLogic == toTheEnemy) Redirect(effect.points, Side::Enemy, data.currentPlayer);
    if (master.effectLogic == toThePlayer) Redirect(effect.points, Side::Player, data.currentPlayer);
    return effect;
}

// A raised element is worth nothing to a figure without it, as GetAttrParam gives 0 there. One
// such modifier is enough; lowered ones do not count.
bool IsWastedOn(const GameFigureParam& figure, const Modifiers& modifiers) {
    return std::ranges::any_of(allElements, [&](FigureElement element) {
        return modifiers[EquipMaster::HendouOf(element)] > 0 && !figure.HasElement(element);
    });
}

/// By the numbering of `BattleObjectMaster::ElementEffect`; an element counts once for each slot that has it.
ptrdiff_t CountMatches(const GameFigureParam& figure, int group) {
    // Groups 1 to 9 are elements, 10 to 29 types, 30 to 39 kinds, and 40 upwards equipment
    // categories. Type 3 therefore answers to group 12. Outside the elements the result is 0 or 1.
    constexpr int firstType = 10, firstKind = 30, firstCategory = 40;
    const FigureMaster& row = figure.GetFigureMaster();
    if (group <= 0) return 0;
    if (group < firstType)
        return std::ranges::count(row.element, static_cast<FigureElement>(group), &FigureMaster::Element::ID);
    if (group < firstKind) return group == firstType + row.type - 1;
    if (group < firstCategory) return group == firstKind + row.kind - 1;
    const EquipMaster* equip = figure.GetEquipMaster();
    return equip && group == firstCategory + equip->categoryID - 1;
}

}  // namespace

std::optional<Effect> GetCurrentObjectResult(GameData& data, Cell cell, const GameFigureParam& figure,
                                             Trigger trigger) {
    std::optional<GamePanelObject>& object = data.panel.panelObject[cell];
    if (!object || object->master().effect != trigger.condition) return std::nullopt;
    // Must run before the reset below, because it reads the object from the board.
    Effect effect = Evaluate(data, cell, figure, trigger.successElement);
    effect.removed = trigger.condition == Condition::Put || trigger.destroy;
    // An object wasted on the figure is removed all the same, but does not report that it breaks.
    effect.breaks = effect.removed && !IsWastedOn(figure, effect.modifiers);
    if (effect.removed) object.reset();
    return effect;
}

std::vector<Effect> GetEveryTurnBattleObject(GameData& data, const GameFigureParam& placed) {
    std::vector<Effect> effects;
    for (const Cell cell : cellsByColumn) {
        const auto& object = data.panel.panelObject[cell];
        if (!object) continue;
        const auto& figure = data.panel.putFigure[cell];
        std::optional<Effect> effect;
        // The figure standing on the cell is tried first, and only if it belongs to the side whose
        // turn it is. Failing that, the object may act by itself, judged with the figure just
        // placed.
        if (figure && figure->player == data.currentPlayer) {
            effect = GetCurrentObjectResult(data, cell, *figure, {Condition::PutEveryTurn, true});
        }
        // The test of effect has to come first: a call that gave one may have emptied the object,
        // which must then not be read.
        if (!effect && object->master().effectCategory > 0) {
            effect = GetCurrentObjectResult(data, cell, placed, {Condition::AutoEveryTurn});
        }
        if (!effect) continue;
        // These would pile up without end, so they are not kept.
        effect->modifiers = {};
        effects.push_back(*effect);
    }
    return effects;
}

int EffectAttr(const BattleObjectMaster& master) {
    // One bit per element, so that several can be combined: category 3 gives 8. The mask keeps the
    // shift within the width of an int.
    return FiresAnElement(master) ? 1 << (master.effectCategory & 31) : 0;
}

bool MeetsWants(const GamePanelObject& object, const GamePlayerParam& side) {
    const int wanted = object.master().Amount2(object.level);
    // Gives the amount for the one resource that the object asks for, and 0 for the others.
    const auto want = [&](Type type) { return object.master().effectType == type ? wanted : 0; };
    return side.hp >= want(Type::ElementHP) && side.mp >= want(Type::ElementMP) &&
           side.stealGold >= want(Type::ElementStealGold);
}

// Matches multiply: an entry of 150 for an element held in two slots gives 1.5 * 1.5 = 2.25.
// Without a match the factor stays 1.
float IsElementOrTypeOrKindOrEquipCategory(const GameFigureParam& figure, const BattleObjectMaster& master) {
    float factor = 1;
    for (const BattleObjectMaster::ElementEffect& entry : master.elementEffect) {
        for (auto times = CountMatches(figure, entry.ID); times > 0; --times)
            factor *= static_cast<float>(entry.value) / 100;
    }
    return factor;
}

// No value means that the equipment does not belong to this object, which differs from a bonus of
// 0.
std::optional<int> EquipmentBonus(const GameFigureParam& figure, const GamePanelObject& object) {
    const EquipMaster* equip = figure.GetEquipMaster();
    if (!equip || equip->battlePanel != object.battleObjectId) return std::nullopt;
    return equip->GetBattleObjectParam(figure.enhance);
}

std::vector<Cell> Age(GamePanel& board) {
    std::vector<Cell> gone;
    for (const Cell cell : cellsByRow) {
        auto& object = board.panelObject[cell];
        // A turnLife of 0 or less from the start marks an object that never expires. A life of 2
        // drops to 1 and stays; a life of 1 runs out now.
        if (!object || object->turnLife <= 0) continue;
        if (--object->turnLife > 0) continue;
        object.reset();
        gone.push_back(cell);
    }
    return gone;
}

std::vector<Wandering> Wander(GamePanel& board) {
    std::vector<Wandering> moves;
    for (const Cell cell : cellsByRow) {
        if (!board.panelObject[cell] || board.panelObject[cell]->master().move != 1) continue;
        // Looked up anew for each object, since the move before it has filled one cell and freed
        // another.
        const std::vector<Cell> vacant = CellsWhere([&](Cell other) { return board.IsVacant(other); });
        if (vacant.empty()) continue;
        moves.push_back({cell, ExMethod::RandomChoise(vacant)});
        // The target is vacant, so the swap leaves the old cell empty. An object that lands
        // further along the walk is met again and gets a second entry, so the moves must be
        // replayed in list order.
        std::swap(board.panelObject[cell], board.panelObject[moves.back().to]);
    }
    return moves;
}

}  // namespace Ombrisel2::BattleObjects
