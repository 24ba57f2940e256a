/*
 * Fills one icon from either an owned piece or a bare master row. The calls stack: the owned form
 * goes through ShowWorn, which starts from the master form and then adds the enhancement, so later
 * steps override earlier ones.
 */
#include "menus/equip/ChangeEquipIconJob.h"

#include "data/save/EquipData.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void ChangeEquipIconJob::Initialize(EquipData& equipData) {
    ShowWorn(&equipData);
    // Must follow ShowWorn, whose master form has just hidden the mark. The exchange clears the
    // flag in the piece itself, so the next fill shows none.
    newIcon->SetActive(std::exchange(equipData.isNew, false));
    if (own) own->SetActive(true);
}

void ChangeEquipIconJob::Initialize(const EquipMaster& equipMaster) {
    contentPic->SetImage(equipMaster.iconSprite);
    equipRarity->SetImage(equipMaster.GetRaritySpriteName());
    contentEnhance->SetText("");
    newIcon->SetActive(false);
    if (own) own->SetActive(false);
}

void ChangeEquipIconJob::ShowWorn(const EquipData* equipData) {
    node()->SetActive(equipData != nullptr);
    if (!equipData) return;
    Initialize(*equipData->GetEquipMaster());
    if (equipData->Enhance() > 0) contentEnhance->SetText(fmt::format("+{}", equipData->Enhance()));
}

void ChangeEquipIconJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, contentPic, equipRarity, contentEnhance, newIcon);
    binder.BindOptional(own, "own");
}

}  // namespace Ombrisel2
