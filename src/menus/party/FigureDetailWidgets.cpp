/*
 * Fills the ability row and the spell box of a figure from master data. Each Show method sets
 * visibility first and returns before touching the texts if there is nothing to show, so the same
 * widget can serve one figure after another.
 */
#include "menus/party/FigureDetailWidgets.h"

#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {

void AbilityRow::Show(FigureElement element) {
    // An element without an ability entry hides the row just as None does.
    const AbilityMaster* ability =
        element == FigureElement::None ? nullptr : AbilityMaster::FindAbility(element);
    node()->SetActive(ability != nullptr);
    if (!ability) return;
    abilityIcon->SetImage(ElementSprite(element));
    abilityName->SetText(ability->GetName());
    abilityDescription->SetText(ability->GetDescriptionText());
}

void AbilityRow::Bind(Binder& binder) {
    BIND_FIELDS(binder, abilityIcon, abilityName, abilityDescription);
}

void SpellBox::Show(const SpellMaster* spell, int level) {
    spellDiscriptionParent->SetActive(spell != nullptr);
    // Exactly one of the two nodes is active, whether or not there is a spell.
    noSpell->SetActive(!spell);
    if (!spell) return;
    const std::string consumed = spell->GetConsumeTypeText();
    figureSpellName->SetText(spell->GetName());
    // The prefix is added to a non-empty type, so a spell without one leaves the label blank.
    figureSpellType->SetText(consumed.empty() ? "" : "i" + consumed);
    figureSpellMP->SetText(std::to_string(spell->GetUseMP(level)));
    // The cast drops any fraction: 87.9 is shown as 87%.
    figureSpellSucessRate->SetText(
        fmt::format("{}%", static_cast<int>(spell->GetSuccessRate(level, nullptr, 0))));
    figureSpellDescription->SetText(spell->GetDescriptionText(level));
}

void SpellBox::Bind(Binder& binder) {
    BIND_FIELDS(binder, spellDiscriptionParent, noSpell, figureSpellName, figureSpellDescription);
    BIND_FIELDS(binder, figureSpellMP, figureSpellType, figureSpellSucessRate);
}

}  // namespace Ombrisel2
