#pragma once

#include <list>
#include <string>
#include <vector>

#include "data/save/TroopFigureData.h"

namespace Ombrisel2 {

struct CharacterData;

/// How many units of a troop have an element.
struct ElementCount {
    FigureElement element = FigureElement::None;
    int units = 0;

    bool operator==(const ElementCount&) const = default;
};

/// The army that a character takes into a battle.
struct TroopData {
    static constexpr int minFigureCount = 8;
    static constexpr int maxFigureCount = 32;

    std::string troopName;
    /// One entry to a figure, by ascending id. An entry may have no units, and is never moved or removed.
    std::list<TroopFigureData> troopData;

    bool operator==(const TroopData&) const = default;

    /// The figure's entry, or null.
    const TroopFigureData* Find(int figureId) const;
    /// The figure's entry, made empty when it is missing.
    TroopFigureData& InsertFigure(int figureId);
    TroopFigureData& FindTroopFigureData(int figureId) { return InsertFigure(figureId); }
    /// Adds the units to those of that figure, and takes over the equipment.
    void AddFigureData(const TroopFigureData& figureData);

    int TotalCost() const;
    int TotalHP() const;
    int TotalMP(int bonusMP) const;
    int TotalDefaultMP() const;
    int FigureCountAll() const;
    ElementCounts AttributeCount() const;
    /// The elements that it has, the most frequent first.
    std::vector<ElementCount> SortAttributeCount() const;

    bool IsNullFigure() const { return FigureCountAll() == 0; }
    bool IsValidFigureCount() const;
    /// False when it has an entry for the character's own figure that is not exactly one unit.
    bool IsValidCharacter(const CharacterData& character) const;
    bool HaveCharacterFigure() const { return GetCharacterFigureLevel() > 0; }
    /// 0 when no character figure has a unit.
    int GetCharacterFigureLevel() const;
};

}  // namespace Ombrisel2
