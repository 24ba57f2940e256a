/*
 * Turns the text ids of a row into words through the text table, and finds the row that belongs to
 * an element.
 */
#include "data/master/AbilityMaster.h"

#include "data/global/GlobalData.h"

namespace Ombrisel2 {

std::string AbilityMaster::GetName() const {
    return TextMaster::GetText(nameId);
}

std::string AbilityMaster::GetDescriptionText() const {
    return TextMaster::GetText(descriptionTextId);
}

// Searches by `abilityId` and not by `ID`; null when no row matches.
const AbilityMaster* AbilityMaster::FindAbility(FigureElement element) {
    return FindBy(Masters().abilityMaster, &AbilityMaster::abilityId, element);
}

}  // namespace Ombrisel2
