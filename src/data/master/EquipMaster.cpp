/*
 * Reads a piece of equipment and works out its modifiers, bonus and texts at an enhancement level.
 * `Set` admits only known modifier types, which the lookups by type then build on. The texts take
 * their numbers from `GetHendouValue` and the two bonus formulas, and `ElementOf` links modifiers
 * to elements for texts and masks alike. What the player owns is read from the live save at each
 * call.
 */
#include "data/master/EquipMaster.h"

#include <cmath>

#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

// Pieces above this category add nothing to the figure's sprite name.
constexpr int lastHeldCategory = 10;

// A base id in the text table, to which the modifier type is added: `HP` (1) reads 923.
constexpr int hendouTexts = 922;
constexpr int syuzokuNameTexts = 600;
constexpr int syuzokuBonusText = 1075;
constexpr int battleObjectBonusText = 1076;

std::string Signed(int value) {
    return fmt::format("{:+}", value);
}

// The sign of `base` picks the table of steps. A type beyond the end of that table does not grow.
float EnhanceStep(EquipMaster::HendouType type, int base) {
    const auto& steps = base > 0 ? Define::equipEnhanceParamPlus : Define::equipEnhanceParamMinus;
    const auto index = static_cast<size_t>(type);
    return index < steps.size() ? steps[index] : 0;
}

}  // namespace

bool EquipMaster::Set(CellReader& cells) {
    // The enum can take a number outside its names from a cell, so the range is checked after
    // reading; an unknown type rejects the row.
    const auto isKnown = [](const HendouParam& modifier) {
        return modifier.ID >= HendouType::None && modifier.ID < HendouType::Max;
    };
    return cells.Read(ID, nameID, categoryID, iconSprite, rarity, syuzoku, syuzokuBaseParam, syuzokuPowup,
                      battlePanel, battlePanelBaseParam, battlePanelPowup, spell, crystal, hendouParam,
                      enhanceAchive, unlockQuestId) &&
           std::ranges::all_of(hendouParam, isKnown);
}

// `AtrPAttack` (4) gives element 1, and `AtrHP` (8) gives 5, `Healer`.
FigureElement EquipMaster::ElementOf(HendouType type) {
    if (type < HendouType::AtrPAttack || type > HendouType::AtrMame) return FigureElement::None;
    return static_cast<FigureElement>(ToInt(type) - ToInt(HendouType::AtrPAttack) + 1);
}

int EquipMaster::GetHendouValue(HendouType type) const {
    const HendouParam* modifier = FindBy(hendouParam, &HendouParam::ID, type);
    return modifier ? modifier->value : 0;
}

int EquipMaster::GetHendouValue(HendouType type, int enhance) const {
    const int base = GetHendouValue(type);
    if (base == 0) return 0;
    // With base 5, a step of 0.5 and enhancement 3, 6.5 becomes 6. With base -4 and a step of 1.5,
    // enhancement 4 would reach 2 and is held at 0.
    const float exact = EnhanceStep(type, base) * static_cast<float>(enhance) + static_cast<float>(base);
    const int value = Truncate(std::nearbyint(exact));  // halves go to the even neighbour
    return base > 0 ? std::max(value, 0) : std::min(value, 0);
}

// Without the test for `None`, empty slots and modifiers such as `HP` would match it.
bool EquipMaster::HaveElement(FigureElement element) const {
    return element != FigureElement::None &&
           std::ranges::any_of(
               hendouParam, [&](const HendouParam& modifier) { return ElementOf(modifier.ID) == element; });
}

// The element's number is the bit: `Attacker` (1) and `Healer` (5) give 2 + 32 = 34. Bit 0 stays
// clear.
int EquipMaster::GetElementBit() const {
    int mask = 0;
    for (const HendouParam& modifier : hendouParam) {
        if (const FigureElement element = ElementOf(modifier.ID); element != FigureElement::None)
            mask |= 1 << ToInt(element);
    }
    return mask;
}

std::string EquipMaster::GetNameText(int enhance) const {
    return TextMaster::GetText(nameID) + (enhance > 0 ? Signed(enhance) : "");
}

std::string EquipMaster::GetHendouString(int enhance) const {
    std::string text;
    for (const HendouParam& modifier : hendouParam) {
        if (modifier.ID == HendouType::None) continue;
        const int value = GetHendouValue(modifier.ID, enhance);
        text += TextMaster::GetText(hendouTexts + ToInt(modifier.ID), Signed(value)) + ' ';
    }
    return text;
}

std::string EquipMaster::GetElementText() const {
    std::string text;
    for (const HendouParam& modifier : hendouParam) {
        if (const FigureElement element = ElementOf(modifier.ID); element != FigureElement::None)
            text += ElementName(element);
    }
    return text;
}

// The bonus against figures goes first; a piece that has both kinds describes only that one.
std::string EquipMaster::GetTokkouString(int enhance) const {
    if (syuzoku > 0) {
        return TextMaster::GetText(syuzokuBonusText, TextMaster::GetText(syuzokuNameTexts + syuzoku),
                                   GetElementText() + Signed(GetSyuzokuParam(enhance)));
    }
    if (battlePanel > 0) {
        return TextMaster::GetText(battleObjectBonusText,
                                   Masters().battleObjectMaster.Get(battlePanel).GetName(),
                                   Signed(GetBattleObjectParam(enhance)));
    }
    return {};
}

std::string EquipMaster::GetRaritySpriteName() const {
    return fmt::format("Icon_Rare{}", rarity);
}

std::string EquipMaster::GetEquipSpriteName() const {
    return categoryID > lastHeldCategory ? "" : fmt::format("_Equip{:02}", categoryID);
}

const SpellMaster* EquipMaster::GetSpellMaster() const {
    return spell > 0 ? Masters().spellMaster.Find(spell) : nullptr;
}

EquipData* EquipMaster::GetEquipData() const {
    return LiveSave().equipDataList.GetEquip(ID);
}

// A piece whose master row is not found does not count.
bool EquipMaster::IsCategoryNew(int categoryID) {
    return std::ranges::any_of(LiveSave().equipDataList.equipDataList, [&](const EquipData& piece) {
        const EquipMaster* master = piece.GetEquipMaster();
        return piece.isNew && master && master->categoryID == categoryID;
    });
}

}  // namespace Ombrisel2
