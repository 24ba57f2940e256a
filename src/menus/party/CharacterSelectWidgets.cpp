/*
 * Fills two widgets of the character selection from save and master data: a face for the carousel,
 * and a row that describes one figure of a troop. Bind connects the handles to the layout, so it
 * has to run before anything is written through them.
 */
#include "menus/party/CharacterSelectWidgets.h"

#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "menus/party/TroopBox.h"

namespace Ombrisel2 {

void CharacterSelectFaceJob::Initialize(CharacterData& character) {
    contentPic->SetImage(FaceOf(character));
    contentRank->SetText(fmt::format("iRank {}", character.rank));
    // The mark is cleared in the caller's own object, so passing a temporary copy would leave the
    // stored mark set.
    newIcon->SetActive(std::exchange(character.isNew, false));
    SetParty("");
}

void CharacterSelectFaceJob::SetParty(std::string text) {
    // The parent is switched, so whatever else it holds goes with the text. The emptiness test has
    // to come before the move below.
    inParty->node()->Parent()->SetActive(!text.empty());
    inParty->SetText(std::move(text));
}

void CharacterSelectFaceJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, contentPic, contentRank, inParty, newIcon);
}

void CharacterSelectFigureDetailJob::Initialize(const TroopFigureData& figure) {
    const FigureMaster& master = *figure.GetFigureMaster();
    figureName->SetText(fmt::format("{}[{}]", master.GetName(), master.GetElementText("")));

    const EquipData* equip = figure.GetEquipData();
    equipIcon->SetImage(equip ? equip->GetEquipMaster()->iconSprite : "");
    // The equipment's special text wins. The spell's name fills in when there is no equipment or
    // its text is empty.
    std::string special = equip ? equip->GetTokkouString() : "";
    if (const SpellMaster* spell = figure.GetSpellMaster(); spell && special.empty())
        special = spell->GetName();
    spellDescription->SetText(std::move(special));
}

void CharacterSelectFigureDetailJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, figureName, spellDescription, equipIcon);
}

}  // namespace Ombrisel2
