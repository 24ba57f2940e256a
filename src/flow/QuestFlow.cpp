#include "flow/QuestFlow.h"

#include "core/effect/CameraFade.h"
#include "questboard/flow/SugorokuFlowJob.h"
#include "shell/MenuRoot.h"
#include "shell/bar/TopMenuJob.h"

namespace Ombrisel2::GameFlow {

using namespace SugorokuSystem;

Routine GotoSugorokuSequence(int questId, bool resume) {
    // The ticket is spent in the step that starts the run and writes it, so that a file never holds the one
    // without the other, whenever the game is stopped.
    if (!resume) UseTicket();
    Run().isPlay = true;
    const Handle<QuestMainJob> quest =
        MenuRoot::Required().CreateSugorokuRoot()->AddComponent<QuestMainJob>();
    TopMenuJob::Required().DispQuestParent(true);
    TopMenuJob::Required().SetCharacterActive(true);
    quest->Initialize(questId, resume);
    SaveData::Save();

    while (quest && !quest->isCreated()) co_yield NextFrame;
    co_yield CameraFade::FadeAndWait(false);
}

Routine GotoMapSelectSequence() {
    co_yield CameraFade::FadeAndWait(true);
    // The run ends before the fade in, which whoever runs this routine may not live to see.
    Run().isPlay = false;
    SaveData::SetLockSave(false);
    MenuRoot::Required().CreateMapSelect();
    TopMenuJob::Required().SetCharacterActive(false);
    co_yield CameraFade::FadeAndWait(false);
}

void UseTicket() {
    const QuestMaster::QuestType type = Masters().questMaster.Get(Run().questId).questType;
    if (type == QuestMaster::QuestType::Main) return;
    const int ticketId = Define::questTicketItemIds.at(ToInt(type)) + Run().questLevel - 1;
    LiveSave().itemDataList.AddItemCount(ticketId, -Define::questUseTicketCount.at(ToInt(type)));
}

Routine Warp(bool force) {
    SugorokuMap* map = SugorokuMap::instance();
    if (!map || (!force && map->GetCurrentPanelMaster()->effect != PanelEffect::Warp)) co_return;
    const std::optional<MapCell> target = map->FindPanelXY(map->GetCurrentSugorokuMaster()->warpTarget);
    if (!target) co_return;

    co_yield CameraFade::FadeAndWait(true);
    map->Discover(*target);
    SetPlayerCell(*target);
    QuestMainJob::instance()->sugorokuChara()->SetParent(target->x, target->y, false);
    map->SetPlayerPositionCenter();
    co_yield SugorokuFlowJob::PlayFieldBeforeAnimation(true);
    co_yield CameraFade::FadeAndWait(false);
}

}  // namespace Ombrisel2::GameFlow
