/*
 * Builds a board with every cell filled and starts a run on it. The tables of the model quest's
 * map are loaded first, then a filled copy is stored under the host quest's map id, and only then
 * is a save opened that stands on the host quest, so that the run finds the filled board there.
 */
#include "pilot/FullBoard.h"

#include "pilot/Staging.h"
#include "questboard/board/DirectionSelectJob.h"

namespace Ombrisel2::Staging {
namespace {

constexpr int hostQuest = 1;
constexpr int modelQuest = 803;
constexpr int cellCount = QuestMapMaster::MapWidth * QuestMapMaster::MapHeight;

/// The model's cells that can be seen, over and over.
QuestMapMaster Fill(const QuestMapMaster& model) {
    QuestMapMaster full = model;
    std::erase_if(full.mapInfo,
                  [](const auto& cell) { return cell.IsNone() || cell.invisible || cell.IsLabel(); });
    full.mapInfo.reserve(cellCount);
    // Reads from the front while the list grows at the back, so it goes round by itself: with 400
    // cells kept, entries 400 to 799 repeat 0 to 399, and 800 to 899 repeat the first 100 again.
    // At least one cell must have been kept.
    for (int i = 0; std::ssize(full.mapInfo) < cellCount; ++i) full.mapInfo.push_back(full.mapInfo[i]);
    return full;
}

}  // namespace

void OpenFullBoard(Pilot& pilot) {
    OpenEmptyMenu(pilot);
    QuestMapMasterList& maps = Masters().questMapMasterList;
    SugorokuMasterList& layouts = Masters().sugorokuMasterList;
    const int model = Masters().questMaster.Get(modelQuest).sugorokuMapId;
    Run(maps.LoadMaster(model));
    Run(layouts.LoadMaster(model));
    // Fill and Get below read these tables, so both must be in.
    pilot.Await("the board's tables", [&] { return maps.IsLoaded(model) && layouts.IsLoaded(model); });

    const int host = Masters().questMaster.Get(hostQuest).sugorokuMapId;
    QuestMapMasterList::Table table;
    table.Add(Fill(QuestMapMaster::OfBoard(model)));
    maps.Add(host, std::move(table));
    layouts.Add(host, layouts.Get(model));

    Open(pilot, [](SaveData& save) {
        // Replaces the whole run; fields not named here fall back to their defaults.
        save.sugorokuData = {.sugorokuEvent = SugorokuData::SugorokuEventType::Move,
                             .isPlay = true,
                             .questId = hostQuest,
                             .chapterId = 1,
                             .questLevel = Define::maxChapter,
                             .sugorokuPosX = QuestMapMaster::MapWidth / 2,
                             .sugorokuPosY = QuestMapMaster::MapHeight / 2,
                             .party = {1}};
    });
    pilot.Await("the prompt", [] { return DirectionSelectJob::instance() != nullptr; });
}

}  // namespace Ombrisel2::Staging
