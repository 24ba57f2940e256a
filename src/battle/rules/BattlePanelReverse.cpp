/*
 * Finds what a figure would enclose if it were put on a cell. MayStandOn decides whether the cell
 * itself can take the figure, RunLength walks out along each line until it meets a figure of the
 * same side, and Describe turns each cell passed into a ReverseInfo. IsLegal and DetectPut go
 * through the same two checks, so a cell that passes IsLegal gets a PutMap with at least one
 * entry. GetAttackPoint reads that map later, and must be given the figure for which it was made.
 */
#include "battle/rules/BattlePanelReverse.h"

#include "battle/rules/BattleObjects.h"

namespace Ombrisel2::BattlePanelReverse {
namespace {

constexpr int noElement = ElementBit(FigureElement::None);

bool IsInterposeBattleObject(const std::optional<GamePanelObject>& object) {
    return object && object->master().IsInterpose();
}

/// Whether the figure has the element that breaks an object which acts every turn.
bool HasBattleObjectAttr(const GameFigureParam& figure, const BattleObjectMaster& master) {
    return master.effect == BattleObjectMaster::PanelCondition::AutoEveryTurn &&
           master.elementDestroy != FigureElement::None && figure.HasElement(master.elementDestroy);
}

// The tests differ by what lies there: a chest asks for Steal, a figure must be the twin or else a
// plain one under a character figure, and an interposing object must be one that this figure can
// break.
bool MayStandOn(const GameData& data, Cell cell, const GameFigureParam& figure) {
    const GamePanel& board = data.panel;
    if (!board.map[cell]) return false;
    if (board.panelItem[cell] && !figure.HasElement(FigureElement::Steal)) return false;
    if (const auto& standing = board.putFigure[cell];
        standing && !IsPutOnCharacterFigure(data, figure, cell)) {
        if (!figure.characterFigure || standing->IsCharacterFigure()) return false;
    }
    const auto& object = board.panelObject[cell];
    return !IsInterposeBattleObject(object) || HasBattleObjectAttr(figure, object->master());
}

/// How many cells lie between the placement and the figure that closes the line; 0 when none does.
int RunLength(const GamePanel& board, Cell from, Cell direction, int player) {
    // Chests and interposing objects count as enclosed just like opposing figures. With a chest,
    // an opposing figure and an own figure in a row, the walk passes lengths 0 and 1 and returns
    // 2. An own figure right beside the placement gives 0, as nothing lies between.
    for (int length = 0;; ++length) {
        const Cell cell = from.Step(direction, length + 1);
        if (!board.HasPanel(cell)) return 0;
        if (board.panelItem[cell] || IsInterposeBattleObject(board.panelObject[cell])) continue;
        if (!board.putFigure[cell]) return 0;
        if (board.putFigure[cell]->player == player) return length;
    }
}

ReverseInfo DescribeObject(const GameData& data, Cell cell, const GameFigureParam& figure, int shared) {
    const GamePanelObject& object = *data.panel.panelObject[cell];
    const BattleObjectMaster& master = object.master();
    const int weakness = ElementBit(master.elementDestroy);
    ReverseInfo info{.cell = cell,
                     .attr = shared & (HasBattleObjectAttr(figure, master) ? figure.Attr() : noElement),
                     .isBattleObject = true};
    if (weakness != noElement) info.attr &= weakness;
    // This has to be read before an effect replaces the mask below. An object with no weakness
    // cannot succeed, because masking with noElement leaves nothing greater than noElement.
    info.successElement = (info.attr & weakness) > noElement;
    if (const int effect = BattleObjects::EffectAttr(master); effect > 0) {
        info.attr = BattleObjects::MeetsWants(object, data.playerParam[figure.player]) ? effect : 0;
    }
    return info;
}

/// `shared` is the mask of the elements that the placed figure and the closing one both have.
ReverseInfo Describe(const GameData& data, Cell cell, const GameFigureParam& figure, int shared) {
    if (data.panel.panelItem[cell]) return {cell};
    if (IsInterposeBattleObject(data.panel.panelObject[cell]))
        return DescribeObject(data, cell, figure, shared);
    // RunLength stops at a cell with no chest, interposing object or figure, so a figure must be
    // here once the first two are ruled out.
    const GameFigureParam& target = *data.panel.putFigure[cell];
    return {.cell = cell,
            .attr = target.IsCharacterFigure() ? 0 : shared,
            .equipSyuzoku = IsEquipSyuzokuSuccess(figure, target)};
}

bool IsLegal(const GameData& data, Cell cell, const GameFigureParam& figure) {
    return MayStandOn(data, cell, figure) && std::ranges::any_of(lineDirections, [&](Cell direction) {
               return RunLength(data.panel, cell, direction, figure.player) > 0;
           });
}

}  // namespace

int PutMap::NumReverse() const {
    size_t count = 0;
    for (const auto& run : map) count += run.size();
    return static_cast<int>(count);
}

int PutMap::Attribute() const {
    int mask = 0;
    for (const auto& run : map) {
        for (const ReverseInfo& info : run) mask |= info.attr;
    }
    return mask;
}

AttackPoint PutMap::GetAttackPoint(const GameData& data, const GameFigureParam& figure) const {
    AttackPoint points;
    const EquipMaster* equip = figure.GetEquipMaster();
    for (const auto& run : map) {
        for (const ReverseInfo& info : run) {
            for (const FigureElement element : allElements) {
                // Objects are left out even when they fire an element; a chest drops out by
                // itself, since its mask is 0.
                if (info.isBattleObject || !(info.attr & ElementBit(element))) continue;
                points.Of(element) += CaptureStrength(data, figure, element, info.attr);
                // The flag is set only when the placed figure has equipment, so the pointer is not
                // null as long as this is the figure given to DetectPut.
                if (info.equipSyuzoku && equip->HaveElement(element))
                    points.Of(element) += equip->GetSyuzokuParam(figure.enhance);
            }
        }
    }
    return points;
}

PutMap DetectPut(const GameData& data, Cell cell, const GameFigureParam& figure) {
    PutMap put{cell};
    if (!MayStandOn(data, cell, figure)) return put;
    for (size_t line = 0; line < lineDirections.size(); ++line) {
        const Cell direction = lineDirections[line];
        const int length = RunLength(data.panel, cell, direction, figure.player);
        // A length of 0 may mean that no figure closes the line, and the next step reads that
        // figure.
        if (length == 0) continue;
        const int shared = figure.Attr() & data.panel.putFigure[cell.Step(direction, length + 1)]->Attr();
        for (int step = 1; step <= length; ++step)
            put.map[line].push_back(Describe(data, cell.Step(direction, step), figure, shared));
    }
    return put;
}

std::vector<PutMap> DetectPutAll(const GameData& data, const GameFigureParam& figure) {
    std::vector<PutMap> all;
    for (const Cell cell : cellsByRow) {
        if (IsLegal(data, cell, figure)) all.push_back(DetectPut(data, cell, figure));
    }
    return all;
}

bool HasReverse(const GameData& data, const GameFigureParam& figure) {
    return std::ranges::any_of(cellsByRow, [&](Cell cell) { return IsLegal(data, cell, figure); });
}

bool IsEquipSyuzokuSuccess(const GameFigureParam& figure, const GameFigureParam& target) {
    const EquipMaster* equip = figure.GetEquipMaster();
    if (!equip || equip->syuzoku == 0 || figure.player == target.player) return false;
    const FigureMaster& row = target.GetFigureMaster();
    // One number covers two ranges: figure types count up from SyuzokuStart, with type 1 at
    // SyuzokuStart itself and type 3 two above it, and the same number is also tried as an
    // element.
    return equip->syuzoku == row.type + ToInt(EquipMaster::SyuzokuTypes::SyuzokuStart) - 1 ||
           row.GetElementIdx(static_cast<FigureElement>(equip->syuzoku)).has_value();
}

// Twins share a side and a figureId; their levels and equipment may differ.
bool IsPutOnCharacterFigure(const GameData& data, const GameFigureParam& figure, Cell cell) {
    const auto& standing = data.panel.putFigure[cell];
    return standing && data.FightsAs(figure.player, Fighter::StacksTwins) &&
           standing->player == figure.player && standing->figureId == figure.figureId;
}

int CaptureStrength(const GameData& data, const GameFigureParam& figure, FigureElement element, int attr) {
    // The floor at 0 comes before the critical step, so GetCriticalValue is never handed a
    // negative strength.
    const int strength = std::max(data.playerParam[figure.player].GetAttrParam(figure, element), 0);
    return attr & ElementBit(FigureElement::CriticalFlag) ? GetCriticalValue(strength) : strength;
}

}  // namespace Ombrisel2::BattlePanelReverse
