/*
 * Moves the save's progress on after a clear and tells the player what has opened.
 * TryUnlockChapter raises the chapter number by at most one per call, and IsValidQuestId measures
 * quests against that number, so a chapter must be opened before UnlockQuest can offer its quests.
 * UnlockQuest starts from the quest id left in sugorokuData. The pop-ups go through Announce,
 * which holds its caller until the player has closed them.
 */
#include "flow/UnlockFlow.h"

#include "core/dialog/PopupManager.h"
#include "core/service/GameAnalytics.h"
#include "data/global/GlobalData.h"
#include "shell/popup/PopUpNewChapter.h"
#include "shell/popup/PopUpNewQuest.h"

namespace Ombrisel2::GameFlow {
namespace {

Routine Announce(std::string prefabKey, std::function<void()> fill) {
    PopupManager::Required().Show(std::move(prefabKey), std::move(fill));
    // The queue needs these frames to open it.
    co_yield NextFrame;
    co_yield NextFrame;
    // Polled any sooner, IsPopup could still be false, and the caller would go on before the
    // window had opened.
    co_yield WaitWhile([] { return PopupManager::Required().IsPopup(); });
}

}  // namespace

bool TryUnlockChapter() {
    PlayerData& player = LiveSave().playerData;
    const int current = player.UnlockChapter();
    const ChapterMaster* next = Masters().chapterMaster.Find(current + 1);
    if (!next) return false;
    // At 0 no chapter is open yet, so neither crowns nor cleared quests are asked for.
    if (current != 0) {
        if (player.Crown() < next->unlockCrown) return false;
        if (!Masters().chapterMaster.Get(current).IsAllClearMainQuest()) return false;
    }
    const std::chrono::seconds played = GlobalData::Get().Now() - player.startTime;
    GameAnalytics::ChapterClear(current, static_cast<int>(played.count()));
    player.SetUnlockChapter(current + 1);
    return true;
}

bool IsValidQuestId(int questId) {
    for (int chapter = 1; chapter <= LiveSave().playerData.UnlockChapter(); ++chapter) {
        if (Masters().chapterMaster.Get(chapter).FindQuestId(questId)) return true;
    }
    return false;
}

Routine UnlockQuest() {
    QuestInfoList& quests = LiveSave().questInfoList;
    const int played = LiveSave().sugorokuData.questId;
    // A clear count of 1 marks the first clear; a replay, with 2 or more, opens nothing.
    if (played == 0 || quests.GetClearCount(played) != 1) co_return;

    bool isFirst = true;
    for (const QuestMaster& quest : Masters().questMaster) {
        // A quest that already has an entry in the save is passed over, so it isn't marked as new
        // again.
        if (quest.unlockQuestId != played || !IsValidQuestId(quest.ID) || quests.Find(quest.ID)) continue;
        quests.SetNew(quest.ID, true);
        if (std::exchange(isFirst, false)) co_yield NextFrame;
        co_yield Announce("PopUpNewQuest", [id = quest.ID] { PopUpNewQuest::Required().Initialize(id); });
    }
    // With the id at 0, another call stops at the first test.
    LiveSave().sugorokuData.questId = 0;
    co_yield NextFrame;
}

Routine AnnounceChapter(int chapterId) {
    return Announce("PopUpNewChapter", [chapterId] { PopUpNewChapter::Required().Initialize(chapterId); });
}

Routine PopupUnlockChapter() {
    co_yield WaitForSeconds(Define::newChapterWindowWait);
    co_yield AnnounceChapter(LiveSave().playerData.UnlockChapter());
}

}  // namespace Ombrisel2::GameFlow
