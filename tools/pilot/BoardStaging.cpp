#include "pilot/BoardStaging.h"

#include "core/effect/CameraFade.h"
#include "questboard/board/DirectionSelectJob.h"

namespace Ombrisel2 {
namespace {

int ChapterOf(int questId) {
    return Masters()
        .chapterMaster.Find([=](const ChapterMaster& chapter) { return chapter.FindQuestId(questId); })
        ->ID;
}

void LoadBoard(Pilot& pilot, int questId) {
    Staging::OpenEmptyMenu(pilot);
    const int mapId = Masters().questMaster.Get(questId).sugorokuMapId;
    Staging::Run(Masters().questMapMasterList.LoadMaster(mapId));
    Staging::Run(Masters().sugorokuMasterList.LoadMaster(mapId));
    pilot.Await("the board's tables", [=] {
        return Masters().questMapMasterList.IsLoaded(mapId) && Masters().sugorokuMasterList.IsLoaded(mapId);
    });
}

}  // namespace

std::vector<MapCell> Staging::CellsWith(const SugorokuData& run, PanelEffect effect) {
    const int mapId = Masters().questMaster.Get(run.questId).sugorokuMapId;
    std::vector<MapCell> cells;
    const QuestMapMaster& map = QuestMapMaster::OfBoard(mapId);
    for (int index = 0; index < std::ssize(map.mapInfo); ++index) {
        const QuestMapMaster::MapInfo& info = map.mapInfo[index];
        const SugorokuMaster* row =
            General::FindFromPanelID(Masters().sugorokuMasterList.Get(mapId), info.StageData(run.questLevel));
        if (row && !info.IsNone() && Masters().sugorokuPanelMaster.Get(row->panelType[0]).effect == effect)
            cells.push_back(QuestMapMaster::CellOf(index));
    }
    return cells;
}

void Staging::OpenBoardAt(Pilot& pilot, int questId, PanelEffect effect, const Prepare& prepare) {
    LoadBoard(pilot, questId);
    Open(pilot, [&](SaveData& save) {
        MakeRich(save);
        // Gives the rewards that such a save is due, whose pop-ups would cover the board.
        save.achievementData.Repair();
        SugorokuData& run = save.sugorokuData;
        run.isPlay = true;
        run.sugorokuEvent = SugorokuData::SugorokuEventType::Move;
        run.questId = questId;
        run.chapterId = run.questLevel = ChapterOf(questId);
        run.party = {1, 2, 3};
        const MapCell cell = CellsWith(run, effect).at(0);
        run.sugorokuPosX = cell.x;
        run.sugorokuPosY = cell.y;
        if (prepare) prepare(save);
    });
    pilot.Await("the direction prompt",
                [] { return DirectionSelectJob::instance() && CameraFade::instance()->isEnd(); });
}

void Staging::SetEnemy(SaveData& save, int enemyId) {
    save.battleData.characterId = save.sugorokuData.party[0];
    save.battleData.InitBattle(enemyId, false);
    // As during a real battle, the back key must not open the quest's window.
    save.sugorokuData.sugorokuEvent = SugorokuData::SugorokuEventType::Event;
}

}  // namespace Ombrisel2
