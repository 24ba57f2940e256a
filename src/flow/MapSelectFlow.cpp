#include "flow/MapSelectFlow.h"

#include "core/dialog/PopupManager.h"
#include "core/effect/CameraFade.h"
#include "core/input/PressFF.h"
#include "core/screen/CreatePrefab.h"
#include "core/sound/BGMPlayer.h"
#include "data/global/GlobalData.h"
#include "flow/QuestFlow.h"
#include "flow/QuitConfirm.h"
#include "flow/UnlockFlow.h"
#include "flow/map/ChapterMapJob.h"
#include "flow/map/EventViewerBG.h"
#include "flow/map/EventViewerJob.h"
#include "flow/map/WorldMapJob.h"
#include "menus/party/CharacterSelectJob.h"
#include "questboard/detail/QuestDetailJob.h"
#include "shell/bar/NaviJob.h"
#include "shell/bar/TopMenuJob.h"
#include "shell/cutscene/CutSceneJob.h"

namespace Ombrisel2::GameFlow {
namespace {

constexpr char mapMusic[] = "10-WmapTD_Loop";

/// The scene that explains figure levels, and the level whose arrival it follows.
constexpr int figureLevelScene = 1003;
constexpr int figureLevelSceneFigure = 1;
constexpr int figureLevelSceneLevel = 2;

/// A quest that the player is looking at.
struct QuestChoice {
    int chapterId = 0;
    int questId = 0;
    bool offersEvents = false;
    /// Set once a level and a party are chosen, and written to the save's run.
    bool confirmed = false;
};

bool IsPopup() {
    return PopupManager::Required().IsPopup();
}

Routine ReplayScene(int cutSceneId) {
    EventViewerBG& backdrop = EventViewerBG::Required();
    backdrop.SetDispButton(true);
    backdrop.buttonAction = [] {
        if (CutSceneJob* scene = CutSceneJob::instance()) scene->Stop();
    };
    CreatePrefab::CreateMenu("CutSceneWindow0")
        ->RequireInChildren<CutSceneJob>()
        .Initialize(cutSceneId, /*demo=*/true, -1, 0);
    co_yield CutSceneJob::WaitClosed();
    backdrop.SetDispButton(false);
    backdrop.buttonAction = {};
    BGMPlayer::Play(mapMusic);
}

Routine ViewEvents(int questId) {
    const Handle<Node> backdrop = CreatePrefab::CreateMenu("EventViewerBG");
    backdrop->RequireInChildren<EventViewerBG>();
    ChapterMapJob::Required().MapDisp(false);
    while (true) {
        CreatePrefab::CreateMenu("EventViewer")->RequireInChildren<EventViewerJob>().Initialize(questId);
        co_yield EventViewerJob::WaitClosed();
        if (EventViewerJob::playCutSceneID == EventViewerJob::noScene) break;
        co_yield ReplayScene(EventViewerJob::playCutSceneID);
    }
    ChapterMapJob::Required().MapDisp(true);
    Destroy(backdrop);
}

Routine ShowQuestDetail(QuestChoice choice) {
    const int boardId = Masters().questMaster.Get(choice.questId).sugorokuMapId;
    co_yield Masters().questMapMasterList.LoadMaster(boardId);
    co_yield Masters().sugorokuMasterList.LoadMaster(boardId);
    QuestDetailJob& detail = CreatePrefab::CreateMenu("QuestDetail")->RequireInChildren<QuestDetailJob>();
    detail.Initialize(choice.chapterId, choice.questId, choice.offersEvents);
    detail.Reset();
    co_yield QuestDetailJob::WaitClosed();
}

Routine SelectParty(int questId) {
    CharacterSelectJob& select =
        CreatePrefab::CreateMenu("CharaSelect")->RequireInChildren<CharacterSelectJob>();
    select.Initialize(CharacterSelectJob::SelectType::Party, 0, 0);
    select.SetQuest(questId, QuestDetailJob::questLevel);
    co_yield CharacterSelectJob::WaitClosed();
}

void PrepareRun(const QuestChoice& choice) {
    SugorokuData& run = LiveSave().sugorokuData;
    const std::vector<int>& party = CharacterSelectJob::selectParty;
    run.party = {};
    std::copy_n(party.begin(), std::min(party.size(), run.party.size()), run.party.begin());
    run.questId = choice.questId;
    run.questLevel = QuestDetailJob::questLevel;
    run.chapterId = choice.chapterId;
}

/// Goes round the quest's detail, events and party selection until the player confirms or backs out.
Routine ConsiderQuest(QuestChoice* choice) {
    while (!choice->confirmed) {
        co_yield ShowQuestDetail(*choice);
        if (QuestDetailJob::isCancel) co_return;
        if (QuestDetailJob::isEvent) {
            co_yield ViewEvents(choice->questId);
        } else {
            co_yield SelectParty(choice->questId);
            choice->confirmed = CharacterSelectJob::selectYes;
        }
    }
    PrepareRun(*choice);
}

Routine EnterQuest(int questId) {
    co_yield CameraFade::FadeAndWait(true);
    QuestDataList::ResetTmp();
    co_yield GotoSugorokuSequence(questId, false);
}

Routine OpenChapterMap(int chapterId) {
    // The save keeps a chapter's first visit in the record of the chapter after it.
    ChapterDataList& chapters = LiveSave().chapterDataList;
    if (!chapters.isDispStartChapter(chapterId + 1)) {
        chapters.SetDispStartChapter(chapterId + 1, true);
        co_yield AnnounceChapter(chapterId);
    }
    CreatePrefab::CreateMenu(fmt::format("ChapterMap{:02}", chapterId))
        ->RequireInChildren<ChapterMapJob>()
        .Initialize(chapterId);
}

/// Ends with a quest confirmed, or with the chapter map closed.
Routine BrowseChapter(QuestChoice* choice) {
    NaviJob::Required().SetMenuDisp(false);
    co_yield OpenChapterMap(choice->chapterId);
    while (!choice->confirmed) {
        ChapterMapJob::Required().Reset();
        co_yield WaitUntil([] { return *ChapterMapJob::isSelected; });
        if (ChapterMapJob::isCancel) {
            co_yield ChapterMapJob::Required().CloseThis();
            co_return;
        }
        choice->questId = ChapterMapJob::selectQuest;
        co_yield ConsiderQuest(choice);
    }
}

Routine ShowAchievementRewards() {
    // The queue opens the first of them in the next frame at the latest.
    co_yield NextFrame;
    co_yield WaitWhile(IsPopup);
    SaveData& save = LiveSave();
    if (save.unlockFigureData.IsUnlock(figureLevelSceneFigure, figureLevelSceneLevel) &&
        save.questDataList.CanPlayCutScene(figureLevelScene)) {
        save.questDataList.AddPlayedCutScene(figureLevelScene);
        co_yield CutSceneJob::PlayCutScene(figureLevelScene);
    }
}

/// Grants achievements until a chapter is chosen, the back key is hit or the maps are left.
Routine IdleOnWorldMap() {
    NaviJob::Required().SetMenuDisp(true);
    WorldMapJob::Required().Reset();
    bool wantsToQuit = false;
    BackHandler back;
    back.Set("quit", [&wantsToQuit] {
        // While the main menu's screens run, its button is hidden and the key is theirs.
        if (!IsPopup() && NaviJob::Required().MenuDisp()) wantsToQuit = true;
        return true;
    });
    do {
        if (LiveSave().achievementData.CheckLevelUpAll()) co_yield ShowAchievementRewards();
        co_yield NextFrame;
    } while (WorldMapJob::selectIndex == WorldMapJob::noChapter && !wantsToQuit &&
             !WorldMapJob::exitWorldMap);
}

}  // namespace

Routine MapSelectSequence() {
    BGMPlayer::Play(mapMusic);
    NaviJob::Required().SetBackDisp(true);
    NaviJob::Required().SetMenuDisp(false);
    TopMenuJob::Required().DispQuestParent(false);
    co_yield WaitUntil(GlobalData::IsDoneLoad);
    CreatePrefab::CreateMenu("WorldMap")->RequireInChildren<WorldMapJob>();
    PressFF::SetPause(true);
    // The map's pending scenes and pop-ups would play over the main menu or the quit question.
    co_yield WaitUntil([] { return WorldMapJob::Required().enableButton(); });

    QuestChoice choice{.offersEvents = true};
    while (!choice.confirmed) {
        co_yield IdleOnWorldMap();
        if (WorldMapJob::exitWorldMap) co_return;
        if (WorldMapJob::selectIndex == WorldMapJob::noChapter) {
            co_yield QuitConfirm();
        } else {
            choice.chapterId = WorldMapJob::selectIndex;
            co_yield BrowseChapter(&choice);
        }
    }
    co_yield EnterQuest(choice.questId);
}

Routine QuestSelectSequence(int chapterID, int questID, std::function<void(QuestSelectResult)> result) {
    QuestChoice choice{.chapterId = chapterID, .questId = questID};
    co_yield ConsiderQuest(&choice);
    if (choice.confirmed) {
        // The loop that waits under the menu has to end before the world map is removed.
        WorldMapJob::exitWorldMap = true;
        co_yield EnterQuest(questID);
    }
    result(choice.confirmed ? QuestSelectResult::Entered : QuestSelectResult::Left);
}

}  // namespace Ombrisel2::GameFlow
