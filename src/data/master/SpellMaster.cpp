/*
 * Turns one row of the spell table into the numbers and texts that a cast needs. `Set` fills the
 * fields in column order; the other methods work their results out from them on each call, mostly
 * by the figure's level. Texts go through `TextMaster`, so they follow the loaded language.
 */
#include "data/master/SpellMaster.h"

#include <cmath>

#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {

bool SpellMaster::Set(CellReader& cells) {
    return cells.Read(ID, nameId, consumType, mp, mpLvUpRate, magicEffect, magicArg, magicArg2, successRate,
                      spriteIcon, target, prefabName, dispPredictionText, descriptionID, figureLevelDisp,
                      AIdefine);
}

int SpellMaster::GetSpellEffectParam(int figureLevel) const {
    // The full level counts here, not the level less one, and a fraction goes up: 10 plus 2.5 a
    // level gives 17.5 at level 3, hence 18.
    return Truncate(std::ceil(magicArg2[0] + magicArg2[1] * static_cast<float>(figureLevel)));
}

float SpellMaster::GetSuccessRate(int figureLevel, const EquipMaster* equip, int enhance,
                                  int sideModifier) const {
    const int equipModifier =
        equip ? equip->GetHendouValue(EquipMaster::HendouType::SpellSuccessRate, enhance) : 0;
    // A base of 60 with 5 a level gives 70 at level 3, and modifiers of 10 and -5 make it 75.
    return successRate[0] + static_cast<float>(figureLevel - 1) * successRate[1] +
           static_cast<float>(sideModifier + equipModifier);
}

std::string SpellMaster::GetName(int level) const {
    return TextMaster::GetNameWithLevel(nameId, level);
}

std::string SpellMaster::GetDescriptionText(int figureLevel) const {
    // The names of elements, figure types and equipment categories are found by adding the subject
    // to these offsets: element 3 is text 515.
    constexpr int elementTexts = 512;
    constexpr int figureTypeTexts = 609;
    constexpr int equipCategoryTexts = 650;
    const auto about = [this](const std::string& subject) {
        return TextMaster::GetText(descriptionID, subject);
    };

    const int subject = magicArg[0];
    switch (magicEffect) {
        case MagicEffectType::MakePanel:
            return about(Masters().battleObjectMaster.Get(subject).GetName(figureLevel));
        case MagicEffectType::AttrAtk: return about(TextMaster::GetText(elementTexts + subject));
        case MagicEffectType::FigureTypeAtk: return about(TextMaster::GetText(figureTypeTexts + subject));
        case MagicEffectType::EquipCategoryAtk:
            return about(TextMaster::GetText(equipCategoryTexts + subject));
        case MagicEffectType::ChangeFigure: return about(Masters().figureMaster.Get(subject).GetName());
        default: return TextMaster::GetText(descriptionID);
    }
}

std::string SpellMaster::GetConsumeTypeText() const {
    switch (consumType) {
        case ConsumeType::MP: return "MP";
        case ConsumeType::HP: return "HP";
        default: return {};
    }
}

}  // namespace Ombrisel2
