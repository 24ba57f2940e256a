/*
 * Photographs the world map, the chapter maps and the event viewer with a replayed scene. Reach
 * writes the progress that a map is to show; ShowWorld and ShowChapter hand such a preparation to
 * a new empty menu, make the map's prefab on it and take the picture. Each picture thus gets its
 * own save and menu, and the wing only chooses how far the player has come.
 */
#include "core/screen/CreatePrefab.h"
#include "data/global/GlobalData.h"
#include "flow/map/ChapterMapJob.h"
#include "flow/map/EventViewerBG.h"
#include "flow/map/EventViewerJob.h"
#include "flow/map/WorldMapJob.h"
#include "pilot/Staging.h"
#include "pilot/gallery/Gallery.h"
#include "shell/cutscene/CutSceneJob.h"

namespace Ombrisel2 {
namespace {

constexpr int lastChapter = 9;
constexpr int firstQuest = 1;
constexpr int firstQuestOpening = 10010;

/// Everything is cleared up to that chapter's last main quest, and no crown is won in that chapter.
void Reach(SaveData& save, int chapter) {
    save.playerData.playedStartCutScene = true;
    save.playerData.SetUnlockChapter(chapter);
    for (int id = 1; id <= chapter; ++id) {
        const ChapterMaster& row = Masters().chapterMaster.Get(id);
        for (const int quest : row.QuestIds()) {
            // Only the chapter reached keeps quests uncleared, from its last main quest on. With
            // chapter 3, chapters 1 and 2 are cleared whole, and chapter 3 up to the quest before
            // that one.
            if (id == chapter && quest >= row.GetLastMainQuest()) {
                save.questInfoList.SetNew(quest, true);
                continue;
            }
            save.questInfoList.SetClearCount(quest);
            save.questInfoList.AddCrownCount(1, quest);
        }
        // The flag is written for earlier chapters too, so that just the chapter reached counts as
        // new.
        save.chapterDataList.SetNew(id, id == chapter);
    }
}

void ShowWorld(Gallery& gallery, const std::string& name, const Staging::Prepare& prepare) {
    Staging::OpenEmptyMenu(gallery.pilot, prepare);
    // Required where it is made, so that a map without its component is named rather than waited for.
    CreatePrefab::CreateMenu("WorldMap")->RequireInChildren<WorldMapJob>();
    gallery.Shot(name);
}

void ShowChapter(Gallery& gallery, const std::string& name, int chapter, const Staging::Prepare& prepare) {
    Staging::OpenEmptyMenu(gallery.pilot, prepare);
    // The number is padded to two digits, so chapter 3 opens "ChapterMap03".
    ChapterMapJob& map =
        CreatePrefab::CreateMenu(fmt::format("ChapterMap{:02}", chapter))->RequireInChildren<ChapterMapJob>();
    NaviJob::Required().SetMenuDisp(false);
    // Unlike the world map, this one has to be told which chapter it shows.
    map.Initialize(chapter);
    gallery.Shot(name, 90);
}

const Gallery::Wing maps("maps", [](Gallery& gallery) {
    Pilot& pilot = gallery.pilot;
    ShowWorld(gallery, "world", [](SaveData& save) { Reach(save, lastChapter); });
    ShowWorld(gallery, "world-locked", [](SaveData& save) {
        Reach(save, 1);
        // Reach leaves this quest uncleared. Clearing it finishes chapter 1 while the unlocked
        // chapter stays at 1, so the tap on chapter 2 below meets a locked one.
        save.questInfoList.SetClearCount(*Masters().chapterMaster.Get(1).GetLastMainQuest());
    });
    pilot.Tap("chapter2");
    gallery.Shot("world-locked-message");

    // Without Reach no quest is cleared here, which sets this picture apart from "chapter1" below.
    ShowChapter(gallery, "chapter-new", 1, [](SaveData& save) { save.playerData.SetUnlockChapter(1); });
    for (int chapter = 1; chapter <= lastChapter; ++chapter) {
        const auto reach = [chapter](SaveData& save) { Reach(save, chapter); };
        ShowChapter(gallery, fmt::format("chapter{}", chapter), chapter, reach);
    }

    // The scene marked as played is the same one that the viewer is given and that is replayed
    // below.
    Staging::OpenEmptyMenu(pilot,
                           [](SaveData& save) { save.questDataList.AddPlayedCutScene(firstQuestOpening); });
    NaviJob::Required().SetMenuDisp(false);
    CreatePrefab::CreateMenu("EventViewerBG");
    EventViewerJob& viewer = CreatePrefab::CreateMenu("EventViewer")->RequireInChildren<EventViewerJob>();
    EventViewerJob::playCutSceneID = firstQuestOpening;
    viewer.Initialize(firstQuest);
    gallery.Shot("events");

    pilot.Tap("playButton");
    EventViewerBG::Required().SetDispButton(true);
    // The replay is started from here by its id, after the tap on the play button.
    Staging::Run(CutSceneJob::PlayCutScene(firstQuestOpening));
    gallery.Shot("replay", 240);
});

}  // namespace
}  // namespace Ombrisel2
