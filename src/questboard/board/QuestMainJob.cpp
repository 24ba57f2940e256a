/*
 * Begins or resumes a run and builds its board. Initialize has to come before Start, which reads
 * the quest it sets.
 */
#include "questboard/board/QuestMainJob.h"

#include "questboard/board/SugorokuSystem.h"
#include "questboard/flow/SugorokuFlowJob.h"

namespace Ombrisel2 {

void QuestMainJob::Initialize(int questId, bool resume) {
    quest = &Masters().questMaster.Get(questId);
    // A resumed run keeps everything the save holds.
    if (resume) return;

    SugorokuData& run = SugorokuSystem::Run();
    run.InitializeStartup();
    run.isStartup = true;
    run.isCharaFlip = run.isCharaDirectionLeft = quest->direction == QuestMaster::Direction::Left;
}

Routine QuestMainJob::Start() {
    const int mapId = quest->sugorokuMapId;
    co_yield Masters().questMapMasterList.LoadMaster(mapId);
    co_yield Masters().sugorokuMasterList.LoadMaster(mapId);

    // The tables have to be loaded by now, as the map is built from them and the piece from the
    // map.
    map.emplace(node(), QuestMapMaster::OfBoard(mapId), Masters().sugorokuMasterList.Get(mapId));
    chara.emplace(SugorokuSystem::Run().party[0], *map);
    map->MakeMap();
    if (SugorokuSystem::Run().isStartup) {
        map->SetStartPosition();
    } else {
        map->SetPlayerPositionCenter();
    }
    co_yield NextFrame;

    chara->StartPosition();
    created = true;
    // Added last, when the board and the piece are complete.
    node()->AddComponent<SugorokuFlowJob>();
}

}  // namespace Ombrisel2
