/*
 * Finds an element's symbol and word in the text table, at a fixed base id plus the element's
 * number: `Healer` (5) reads 540 and 705.
 */
#include "data/master/FigureElement.h"

#include "data/master/TextMaster.h"

namespace Ombrisel2 {

std::string ElementName(FigureElement element) {
    constexpr int elementNameTexts = 535;
    return TextMaster::GetText(elementNameTexts + ToInt(element));
}

std::string ElementTitle(FigureElement element) {
    constexpr int elementTitleTexts = 700;
    return TextMaster::GetText(elementTitleTexts + ToInt(element));
}

}  // namespace Ombrisel2
