/*
 * Puts the game on a quest's board in a chosen or random state, by writing a save and opening it.
 * The board's tables must be loaded before the save is prepared, since the piece's cell is looked
 * up in them; both Open functions therefore call LoadBoard first. BeginRichRun fills in the common
 * run, and each opener then changes what it needs.
 */
#include "pilot/BoardStaging.h"

#include <map>

#include "core/effect/CameraFade.h"
#include "questboard/board/DirectionSelectJob.h"

namespace Ombrisel2 {
namespace {

// The quest must belong to a chapter, because the row found is used at once.
int ChapterOf(int questId) {
    return Masters()
        .chapterMaster.Find([=](const ChapterMaster& chapter) { return chapter.FindQuestId(questId); })
        ->ID;
}

// The reference points into `save`, so changes made through it are changes to the save. Level and
// chapter start out equal.
SugorokuData& BeginRichRun(SaveData& save, int questId) {
    Staging::MakeRich(save);
    // Gives the rewards that such a save is due, whose pop-ups would cover the board.
    save.achievementData.Repair();
    SugorokuData& run = save.sugorokuData;
    run.isPlay = true;
    run.sugorokuEvent = SugorokuData::SugorokuEventType::Move;
    run.questId = questId;
    run.chapterId = run.questLevel = ChapterOf(questId);
    run.party = {1, 2, 3};
    return run;
}

// Groups the cells by the effect of the first panel type at the run's level, so `questId` and
// `questLevel` must be set beforehand. An effect gets a key only along with its first cell, so no
// list in the map is empty.
std::map<PanelEffect, std::vector<MapCell>> CellsByEffect(const SugorokuData& run) {
    const int mapId = Masters().questMaster.Get(run.questId).sugorokuMapId;
    std::map<PanelEffect, std::vector<MapCell>> cells;
    const QuestMapMaster& map = QuestMapMaster::OfBoard(mapId);
    for (int index = 0; index < std::ssize(map.mapInfo); ++index) {
        const QuestMapMaster::MapInfo& info = map.mapInfo[index];
        const SugorokuMaster* row =
            General::FindFromPanelID(Masters().sugorokuMasterList.Get(mapId), info.StageData(run.questLevel));
        if (!row || info.IsNone()) continue;
        const PanelEffect effect = Masters().sugorokuPanelMaster.Get(row->panelType[0]).effect;
        cells[effect].push_back(QuestMapMaster::CellOf(index));
    }
    return cells;
}

// Needs a range that is not empty, and counts on Range leaving out its upper bound. std::next lets
// it work on a map as well as on a vector.
auto AnyOf(const auto& range, RandomGenerator& random) {
    return *std::next(range.begin(), random.Range(0, static_cast<int>(std::ranges::distance(range))));
}

}  // namespace

void Staging::LoadBoard(Pilot& pilot, int questId) {
    OpenEmptyMenu(pilot);
    const int mapId = Masters().questMaster.Get(questId).sugorokuMapId;
    Run(Masters().questMapMasterList.LoadMaster(mapId));
    Run(Masters().sugorokuMasterList.LoadMaster(mapId));
    // Both loads are only started above. CellsByEffect needs the two tables together, so this
    // waits for both.
    pilot.Await("the board's tables", [=] {
        return Masters().questMapMasterList.IsLoaded(mapId) && Masters().sugorokuMasterList.IsLoaded(mapId);
    });
}

std::vector<MapCell> Staging::CellsWith(const SugorokuData& run, PanelEffect effect) {
    return CellsByEffect(run)[effect];
}

void Staging::OpenBoardAt(Pilot& pilot, int questId, PanelEffect effect, const Prepare& prepare) {
    LoadBoard(pilot, questId);
    Open(pilot, [&](SaveData& save) {
        SugorokuData& run = BeginRichRun(save, questId);
        // If the board has no such cell the list is empty, and at(0) throws instead of placing the
        // piece somewhere else.
        const MapCell cell = CellsWith(run, effect).at(0);
        run.sugorokuPosX = cell.x;
        run.sugorokuPosY = cell.y;
        // Runs last, so the caller can override anything set above.
        if (prepare) prepare(save);
    });
    pilot.Await("the direction prompt",
                [] { return DirectionSelectJob::instance() && CameraFade::Required().isEnd(); });
}

void Staging::OpenAnyPanel(Pilot& pilot, RandomGenerator& random) {
    PassTerms(pilot);
    const ChapterMaster& chapter = Masters().chapterMaster.Get(random.Range(1, Define::maxChapter + 1));
    const int questId = AnyOf(chapter.QuestIds(), random);
    LoadBoard(pilot, questId);
    Open(pilot, [&](SaveData& save) {
        SugorokuData& run = BeginRichRun(save, questId);
        // Chosen before the cell, because the level decides which panel each cell holds.
        run.questLevel = random.Range(run.chapterId, Define::maxChapter + 1);
        save.playerData.SetUnlockChapter(run.questLevel);
        run.InitializeStartup();
        run.sugorokuEvent = SugorokuData::SugorokuEventType::Event;
        const int leader = random.Range(0, playableCharacters);
        // Takes neighbouring ids and wraps round: with 8 playable characters, a leader of 6 would
        // give 7, 8 and 1.
        for (int i = 0; i < std::ssize(run.party); ++i) run.party[i] = (leader + i) % playableCharacters + 1;
        // Draws an effect first and then one of its cells. If one effect has a single cell and
        // another has twenty, that single cell comes up as often as the twenty together.
        const MapCell cell = AnyOf(AnyOf(CellsByEffect(run), random).second, random);
        run.sugorokuPosX = cell.x;
        run.sugorokuPosY = cell.y;
    });
}

void Staging::SetEnemy(SaveData& save, int enemyId) {
    // Takes the party's first member, so the party must be set by now. A `prepare` given to
    // OpenBoardAt runs late enough for that.
    save.battleData.characterId = save.sugorokuData.party[0];
    save.battleData.InitBattle(enemyId, false);
    // As during a real battle, the back key must not open the quest's window.
    save.sugorokuData.sugorokuEvent = SugorokuData::SugorokuEventType::Event;
}

}  // namespace Ombrisel2
