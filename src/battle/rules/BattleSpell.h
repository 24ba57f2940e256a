#pragma once

#include <vector>

#include "battle/rules/AttackPoint.h"

/// What spells can aim at, and what they do. Every caster is a figure that has a spell.
namespace Ombrisel2::BattleSpell {

/// An area attack hurts the opponent once for each matching figure on the board, of either side.
bool IsAreaAttack(const SpellMaster& spell);
/// Whether it finds its own targets, and needs no aim.
bool IsArea(const SpellMaster& spell);

/// False for the spell that adds a panel, when the board has no gap.
bool CanUseMagic(const GamePanel& board, const SpellMaster& spell);

/// The cells at which the spell can be aimed; for an area spell, all that it reaches.
std::vector<Cell> Targets(const GameData& data, const GameFigureParam& caster);
/// For an area spell. A conversion reaches character figures too, but leaves them as they are.
bool AffectsAnyone(const GameData& data, const GameFigureParam& caster);
/// Whether aiming there would raise the level of the object that stands there.
bool RaisesObject(const GameData& data, const GameFigureParam& caster, Cell cell);

int DamagePerTarget(const GameFigureParam& caster);
/// What the side pays, as negative hit points or magic points.
AttackPoint Cost(const GameFigureParam& caster);
void Pay(GameData& data, const GameFigureParam& caster);

/// Carries out an aimed spell that has succeeded.
void CastAt(GameData& data, const GameFigureParam& caster, Cell cell);

/// The figures that a conversion tries, in random order: those least like the new figure first.
std::vector<Cell> ConversionTargets(const GameData& data, const GameFigureParam& caster);
/// The figure keeps its side and level, and loses its equipment.
void Convert(GamePanel& board, const SpellMaster& spell, Cell cell);

}  // namespace Ombrisel2::BattleSpell
