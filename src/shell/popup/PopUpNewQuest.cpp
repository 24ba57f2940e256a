/*
 * Fills the pop-up from the quest's master row, and leaves the waiting and closing to `Notice`.
 */
#include "shell/popup/PopUpNewQuest.h"

#include "data/global/GlobalData.h"

namespace Ombrisel2 {

void PopUpNewQuest::Initialize(int questId) {
    const QuestMaster& quest = Masters().questMaster.Get(questId);
    iconPic->SetImage(quest.iconName);
    questName->SetText(quest.GetName());
}

void PopUpNewQuest::Bind(Binder& binder) {
    // Binds the OK button, which `Start` needs.
    Notice::Bind(binder);
    BIND_FIELDS(binder, iconPic, questName);
}

}  // namespace Ombrisel2
