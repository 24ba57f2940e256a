#pragma once

#include <optional>

#include "data/master/EquipMaster.h"
#include "data/master/FigureMaster.h"

namespace Ombrisel2 {

/// The units of a troop by element.
using ElementCounts = EnumArray<FigureElement>;

/// The units of one figure in a troop, and the piece that they all carry. The piece's modifiers are those of
/// the player's own copy, so without one there are none.
struct TroopFigureData {
    int figureId = 0;
    /// By level - 1.
    std::array<int, Define::maxFigureLevel> figureCount{};
    /// 0 or less is none.
    int equipId = 0;

    TroopFigureData() = default;
    explicit TroopFigureData(int figureId, int equipId = 0) : figureId(figureId), equipId(equipId) {}
    bool operator==(const TroopFigureData&) const = default;

    int FigureCount(int level) const { return figureCount.at(level - 1); }
    /// A count never falls below 0.
    void AddFigureCount(int level, int count);
    int FigureCountAll() const;
    /// The lowest level that has a unit.
    std::optional<int> GetMinLevel() const;

    /// Each is null when there is none.
    const FigureMaster* GetFigureMaster() const;
    const EquipMaster* GetEquipMaster() const;
    EquipData* GetEquipData() const;
    const SpellMaster* GetSpellMaster() const;
    /// The piece's spell goes before the figure's.
    int GetSpellID() const;

    /// The numbers of one unit.
    int GetFigureHP(int level) const;
    int GetFigureMP(int level) const;
    int GetFigureDefaultMP() const;
    int GetFigureHit() const;
    int GetFigureGuard() const;
    int GetFigureCritical() const;
    /// A number of the figure with the piece's modifier added.
    int GetFigureHendouParam(int base, EquipMaster::HendouType type) const;
    FigureMaster::Element GetElement(int index, int level) const;
    /// Of strength 0 when the figure lacks the element.
    FigureMaster::Element GetElementFromID(FigureElement element, int level) const;

    /// The sums over all its units.
    int GetCost() const;
    int GetHP() const;
    int GetMP() const;
    /// Counts once however many units there are.
    int GetDefaultMP() const;
    ElementCounts AttributeCount() const;
};

}  // namespace Ombrisel2
