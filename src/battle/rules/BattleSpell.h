#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "battle/rules/AttackPoint.h"

/// What spells can aim at, and what they do. Every caster is a figure that has a spell.
namespace Ombrisel2::BattleSpell {

/// A cell of the board or, for a spell that aims at a hand, a place in either side's.
using Aim = std::variant<Cell, HandSlot>;

/// An area attack hurts the opponent once for each matching figure on the board, of either side.
bool IsAreaAttack(const SpellMaster& spell);
/// Whether it finds its own targets, and needs no aim.
bool IsArea(const SpellMaster& spell);
/// Whether it is aimed at a figure of a hand rather than at a cell.
bool AimsAtHand(const SpellMaster& spell);

/// False for the spell that adds a panel, when the board has no gap.
bool CanUseMagic(const GamePanel& board, const SpellMaster& spell);

/// The cells at which the spell can be aimed; for an area spell, all that it reaches.
std::vector<Cell> Targets(const GameData& data, const GameFigureParam& caster);
/// For a spell that aims at a hand: the places of both hands that hold a figure, the caster's own too.
std::vector<HandSlot> HandTargets(const GameData& data, const GameFigureParam& caster);
/// Whether aiming there would raise the level of the object that stands there.
bool RaisesObject(const GameData& data, const GameFigureParam& caster, Cell cell);

int DamagePerTarget(const GameFigureParam& caster);
/// What the side pays, as negative hit points or magic points.
AttackPoint Cost(const GameFigureParam& caster);

/// What the status panels estimate while the spell is offered: its cost and, for an area attack, its harm if
/// every target were hit, as the opponent's counter-attack would leave it. A conversion estimates nothing.
std::optional<AttackPoint> Preview(const GameData& data, const GameFigureParam& caster);

/// The figures that a conversion tries, in random order: those least like the new figure first.
std::vector<Cell> ConversionTargets(const GameData& data, const GameFigureParam& caster);

/// One target of an area spell, and whether its roll went the caster's way.
struct Trial {
    Cell cell;
    bool hit;
};

/// What one cast came to, for the views to show.
struct Cast {
    GameFigureParam caster;
    Aim aim;
    /// The cast's own roll. An area attack always succeeds, and each of its targets then rolls for itself.
    bool success = false;
    /// The object on the aimed cell went up a level, in place of a new one at the caster's level.
    bool raised = false;
    /// The figures that an area spell tried, in the order in which they are shown.
    std::vector<Trial> trials;
    /// An area attack's harm to the opponent, after the opponent's counter-attack has turned it back; what
    /// that takes from the caster's side is `counterHit`, which is in `points` already.
    AttackPoint points;
    int counterHit = 0;
    /// What the side pays, as negative hit points or magic points: nothing when the cast failed.
    AttackPoint cost;

    /// Only a failure to make an object leaves a mark where the spell was aimed.
    bool ShowsMiss() const;
};

/// Casts the spell of the figure in that place of the hand of the side whose turn it is: makes every roll,
/// carries out on the board what they won, and marks the figure as having cast in this turn. The sides'
/// numbers wait for `Settle`, so that they change when the views show it. An area spell ignores the aim,
/// and no spell changes the board when it is aimed at a hand.
Cast Resolve(GameData& data, int slot, Aim aim);
/// Applies the cast's harm to both sides, and then its cost.
void Settle(GameData& data, const Cast& cast);

}  // namespace Ombrisel2::BattleSpell
