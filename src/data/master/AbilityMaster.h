/*
 * Holds one row of the ability table: `Set` fills it from the cells, and the getters look up its
 * two text ids when asked.
 */
#pragma once

#include "data/master/FigureElement.h"
#include "data/master/IParameter.h"

namespace Ombrisel2 {

/// The name and description of what an element does.
struct AbilityMaster : IParameter {
    static constexpr char tableName[] = "abilitymaster";

    int nameId = 0;
    FigureElement abilityId = FigureElement::None;
    int descriptionTextId = 0;

    // The arguments follow the order of the columns.
    bool Set(CellReader& cells) { return cells.Read(ID, nameId, abilityId, descriptionTextId); }

    std::string GetName() const;
    std::string GetDescriptionText() const;
    static const AbilityMaster* FindAbility(FigureElement element);
};

}  // namespace Ombrisel2
