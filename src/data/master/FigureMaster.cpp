/*
 * Checks a figure's row as it is read, then answers questions about the piece from its stored
 * numbers. Strengths are worked out at each call from the slot, the level and the equipment, and
 * the methods after `Set` leave the row unchanged. Spells, names and descriptions are held as ids
 * and looked up in other tables on demand.
 */
#include "data/master/FigureMaster.h"

#include "data/global/GlobalData.h"

namespace Ombrisel2 {

bool FigureMaster::Set(CellReader& cells) {
    // An element cell is read as a plain integer and cast, so it could hold a number outside the
    // enumeration, and `GetLimitCount` uses it as an index.
    const auto isKnown = [](const Element& slot) {
        return slot.ID >= FigureElement::None && slot.ID < FigureElement::Max;
    };
    return cells.Read(ID, nameId, kind, type, rarity, element, parameter, prefabName, menuPrefabName,
                      menuAtlasName, description, magic, equipCategory, AIParam) &&
           std::ranges::all_of(element, isKnown);
}

int FigureMaster::GetLimitCount(const CharacterMaster& character) const {
    if (IsCharacterFigure()) return 1;
    int limit = parameter[Param::LimitCount];
    for (const Element& slot : element) {
        // The floor of 1 applies after each filled slot, so their order matters: from 2, bonuses
        // of -3 and then +1 give 1 and then 2.
        if (slot.ID != FigureElement::None)
            limit = std::max(limit + character.troopLimitCount[ToInt(slot.ID) - 1], 1);
    }
    return limit;
}

FigureMaster::Element FigureMaster::GetElement(int index, int level) const {
    return {element.at(index).ID, element.at(index).value + level - 1};
}

std::optional<int> FigureMaster::GetElementIdx(FigureElement id) const {
    const Element* slot = FindBy(element, &Element::ID, id);
    return slot ? std::optional(static_cast<int>(slot - element.data())) : std::nullopt;
}

int FigureMaster::GetElementValueEquip(int index, int level, const EquipMaster* equip, int enhance) const {
    const Element slot = GetElement(index, level);
    if (!equip || slot.ID == FigureElement::None) return slot.value;
    return slot.value + equip->GetHendouValue(EquipMaster::HendouOf(slot.ID), enhance);
}

std::string FigureMaster::GetElementText(std::string_view separator) const {
    std::vector<std::string> names;
    for (const Element& slot : element) {
        if (slot.ID != FigureElement::None) names.push_back(ElementName(slot.ID));
    }
    return fmt::to_string(fmt::join(names, separator));
}

const SpellMaster* FigureMaster::GetSpell(int index) const {
    // Null also when the spell table has no row with that id.
    return magic.at(index) > 0 ? Masters().spellMaster.Find(magic[index]) : nullptr;
}

std::string FigureMaster::GetName() const {
    return TextMaster::GetText(nameId);
}

std::string FigureMaster::GetDescription() const {
    return TextMaster::GetText(description);
}

}  // namespace Ombrisel2
