#pragma once

#include <vector>

#include "battle/rules/AttackPoint.h"

/// The capture rule: what a placement would enclose. It changes nothing.
namespace Ombrisel2::BattlePanelReverse {

/// One enclosed cell: a figure, a chest or a battle object.
struct ReverseInfo {
    Cell cell;
    /// The attribute mask that fires here.
    int attr = 0;
    bool isBattleObject = false;
    /// The object's weakness is among the elements that fire.
    bool successElement = false;
    /// The placed figure's equipment has its bonus against this figure.
    bool equipSyuzoku = false;
};

/// The runs of one placement, one to each of `lineDirections`, nearest cell first.
struct PutMap {
    Cell cell;
    std::array<std::vector<ReverseInfo>, lineDirections.size()> map;

    /// The placement is legal when this is above 0.
    int NumReverse() const;
    int Attribute() const;
    /// The cell of the figure that closes a run.
    Cell ClosingCell(size_t line) const {
        return cell.Step(lineDirections[line], static_cast<int>(map[line].size()) + 1);
    }
    /// Each captured figure adds the placed figure's strength, once for each element that it fires.
    AttackPoint GetAttackPoint(const GameData& data, const GameFigureParam& figure) const;
};

PutMap DetectPut(const GameData& data, Cell cell, const GameFigureParam& figure);
/// Every legal placement, row by row.
std::vector<PutMap> DetectPutAll(const GameData& data, const GameFigureParam& figure);
bool HasReverse(const GameData& data, const GameFigureParam& figure);

bool IsEquipSyuzokuSuccess(const GameFigureParam& figure, const GameFigureParam& target);
/// Whether the figure would stand on its own twin, which only one character's figures may.
bool IsPutOnCharacterFigure(const GameData& data, const GameFigureParam& figure, Cell cell);

/// What one captured figure adds for an element, before any bonus of the equipment.
int CaptureStrength(const GameData& data, const GameFigureParam& figure, FigureElement element, int attr);

}  // namespace Ombrisel2::BattlePanelReverse
