/*
 * Settles the save on entering the world map, builds the chapter buttons, and then lets the player
 * choose one. Start first heals and tries to open a chapter, as InitMap draws its buttons from the
 * chapter number. After the fade it plays the scenes and announcements one after another, saves,
 * and sets settled. Until then TakesTaps turns taps away. A tap leaves its chapter id in the
 * static selectIndex, and Reset makes the map ready for another.
 */
#include "flow/map/WorldMapJob.h"

#include "core/effect/CameraFade.h"
#include "core/screen/CreatePrefab.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "flow/RewardFlow.h"
#include "flow/UnlockFlow.h"
#include "flow/map/ChapterMapButtonJob.h"
#include "shell/cutscene/CutSceneJob.h"

namespace Ombrisel2 {
namespace {

constexpr int openingScene = 99998;
constexpr int carrierOpeningScene = 99997;

bool IsNextChapterInSight(int newestChapter) {
    if (!Masters().chapterMaster.Find(newestChapter + 1)) return false;
    // A chapter without a main quest yields no value here, and the next one stays hidden.
    const std::optional<int> last = Masters().chapterMaster.Get(newestChapter).GetLastMainQuest();
    return last && LiveSave().questInfoList.IsClear(*last);
}

Routine PlayQuestEnding() {
    int& pending = LiveSave().sugorokuData.clearCutSceneID;
    if (pending <= 0) co_return;
    co_yield CutSceneJob::PlayCutScene(pending);
    // Cleared after the scene has ended, so it counts as owed until it has been played through.
    pending = 0;
}

/// A chapter's row names the scene that leads on to the next one.
Routine PlayPrologue() {
    // The number has already been raised when this runs: with chapter 3 just opened, the scene
    // comes from chapter 2's row.
    const int scene = Masters().chapterMaster.Get(LiveSave().playerData.UnlockChapter() - 1).prologueCutScene;
    if (scene > 0) co_yield CutSceneJob::PlayCutScene(scene);
}

}  // namespace

void WorldMapJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, mainChapterPoint, hint);
}

void WorldMapJob::Awake() {
    GameBehaviour::Awake();
    // The loop reads this before the map's first frame.
    exitWorldMap = false;
}

Routine WorldMapJob::Start() {
    LiveSave().characterDataList.RecoveryAll();
    // Kept for later, since the prologue has to wait until the ending of the quest has played.
    const bool unlocked = GameFlow::TryUnlockChapter();
    InitMap();
    co_yield NextFrame;
    co_yield WaitUntil([] { return CameraFade::Required().isEnd(); });

    co_yield ShowCutScene(Settings().qoVer ? carrierOpeningScene : openingScene);
    co_yield GameFlow::UnlockQuest();
    co_yield PlayQuestEnding();
    if (unlocked) co_yield PlayPrologue();
    co_yield GameFlow::GetCharacter();
    // Saved once the scenes and rewards are through, so that their changes to the save are stored
    // together.
    SaveData::Save();
    settled = true;
}

void WorldMapJob::Reset() {
    selectIndex = noChapter;
    haveOwner = false;
    hint->Show();
}

void WorldMapJob::InitMap() {
    const int newest = LiveSave().playerData.UnlockChapter();
    for (int id = 1; id <= newest; ++id) {
        ChapterMapButtonJob* button = AddButton(id);
        // Ids rise, so once one chapter has no place the later ones have none either.
        if (!button) break;
        button->DispTraveller(id == newest);
        button->SetAction([this, id] {
            // TakesTaps comes first, so a tap that is turned away doesn't use up the choice.
            if (TakesTaps() && IsOwner()) selectIndex = id;
        });
    }
    if (IsNextChapterInSight(newest)) {
        if (auto* button = AddButton(newest + 1)) button->SetLock(Masters().chapterMaster.Find(newest + 1));
    }
    // The title screen offers its way back to the map while this flag is set.
    LiveSave().sugorokuData.isPlay = false;
}

ChapterMapButtonJob* WorldMapJob::AddButton(int chapterId) {
    // Chapter 1 uses index 0, so with 7 places chapter 7 still fits and chapter 8 is refused.
    if (chapterId > std::ssize(mainChapterPoint)) {
        Log::Error("The world map has no place for chapter {}", chapterId);
        return nullptr;
    }
    Node* made = CreatePrefab::CreateObject("WorldMapButton", mainChapterPoint[chapterId - 1]);
    auto& button = made->Require<ChapterMapButtonJob>();
    button.Initialize(Masters().chapterMaster.Get(chapterId));
    return &button;
}

// The menu button is hidden while the main menu's screens run, and between two of them the map lies bare.
bool WorldMapJob::TakesTaps() const {
    return settled && NaviJob::Required().MenuDisp();
}

Routine WorldMapJob::ShowCutScene(int id) {
    // The flag is raised before the scene starts, so a second call finds it set and plays nothing.
    if (!std::exchange(LiveSave().playerData.playedStartCutScene, true))
        co_yield CutSceneJob::PlayCutScene(id);
}

}  // namespace Ombrisel2
