/*
 * Copies gold, crystals and the party's faces and hit points from the live save into the bar's
 * widgets on each update. The party is read only while the first member's place is active in the
 * scene.
 */
#include "shell/bar/TopMenuJob.h"

#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void TopMenuJob::DispMenu(bool disp) {
    if (instance()) instance()->node()->SetActive(disp);
}

void TopMenuJob::SetCharacterActive(bool active) {
    // An inactive call counts 0 members, so every place goes dark; with two members, places 0 and
    // 1 are lit and the others are not.
    const size_t members = active ? LiveSave().sugorokuData.GetCharacterData().size() : 0;
    for (size_t i = 0; i < questMember.size(); ++i) questMember[i]->SetActive(i < members);
    characterGrid->Reposition();
    Update();
}

void TopMenuJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, gold, crystal, questParent, characterGrid, questMember, questCharacterPic,
                questHpBar);
}

void TopMenuJob::Update() {
    gold->SetText(std::to_string(LiveSave().playerData.Gold()));
    crystal->SetText(std::to_string(LiveSave().playerData.Crystal()));
    if (!questMember.front()->IsActiveInScene()) return;

    size_t place = 0;
    for (const CharacterData* member : LiveSave().sugorokuData.GetCharacterData()) {
        questHpBar[place]->SetValue(member->HPRate(0));
        questCharacterPic[place++]->SetImage(member->GetCharacterMaster()->spriteName +
                                             (member->IsDead() ? "_2_Dead" : "_2"));
    }
}

}  // namespace Ombrisel2
