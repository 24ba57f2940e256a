#pragma once

#include <optional>
#include <vector>

#include "battle/rules/AttackPoint.h"

/// What battle objects do to figures, and how they come and go.
namespace Ombrisel2::BattleObjects {

using Condition = BattleObjectMaster::PanelCondition;

/// What one object gave a figure.
struct Effect {
    Cell cell;
    GamePanelObject object;
    /// Its amounts and, apart from them, what the moving side paid.
    AttackPoint points, cost;
    Modifiers modifiers{};
    /// It was used up; it breaks with a show unless it had nothing for this figure.
    bool removed = false;
    bool breaks = false;
};

struct Trigger {
    /// Only an object with this condition acts.
    Condition condition;
    /// The element that breaks it has fired.
    bool successElement = false;
    /// Used up whatever its condition.
    bool destroy = false;
};

/// Lets the cell's object act on a figure, and removes it if that uses it up.
std::optional<Effect> GetCurrentObjectResult(GameData& data, Cell cell, const GameFigureParam& figure,
                                             Trigger trigger);

/// The objects that act at every move: those under the mover's figures, and those that need none.
std::vector<Effect> GetEveryTurnBattleObject(GameData& data, const GameFigureParam& placed);

/// The mask of the element that an object fires when it is enclosed; 0 for one that fires none.
int EffectAttr(const BattleObjectMaster& master);
/// Whether the side has what the object asks.
bool MeetsWants(const GamePanelObject& object, const GamePlayerParam& side);

/// The factor on an object's amounts for this figure.
float IsElementOrTypeOrKindOrEquipCategory(const GameFigureParam& figure, const BattleObjectMaster& master);
/// What the figure's equipment adds to the amounts of this object; nothing for an object it does not favour.
std::optional<int> EquipmentBonus(const GameFigureParam& figure, const GamePanelObject& object);

/// Counts down the lives of the objects, and gives the cells of those that are gone.
std::vector<Cell> Age(GamePanel& board);

struct Wandering {
    Cell from, to;
};

/// Moves each wandering object to a vacant cell at random.
std::vector<Wandering> Wander(GamePanel& board);

}  // namespace Ombrisel2::BattleObjects
