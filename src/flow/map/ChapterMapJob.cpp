/*
 * Builds a chapter's quest buttons on the layout's anchors and turns a tap or the back key into
 * values in static fields. Whoever runs the map waits for isSelected, then reads isCancel and
 * selectQuest. Choose and Back both pass through IsOwner, so one choice counts until Reset clears
 * haveOwner.
 */
#include "flow/map/ChapterMapJob.h"

#include "core/dialog/PopupManager.h"
#include "core/screen/CreatePrefab.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "flow/map/ChapterMapButtonJob.h"

namespace Ombrisel2 {

void ChapterMapJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, chapterName, questPoint, subQuestPoint, mapDispRoot, hint);
}

void ChapterMapJob::Initialize(int chapterId) {
    const ChapterMaster& chapter = Masters().chapterMaster.Get(chapterId);
    chapterName->SetText(chapter.GetName());
    AddButtons(questPoint, chapter.mainQuest, false);
    AddButtons(subQuestPoint, chapter.subQuest, true);
    back.Set("ChapterMapJob", [this] { return Back(); });
}

void ChapterMapJob::AddButtons(std::span<const Handle<Node>> anchors, std::span<const int> questIds,
                               bool areSubQuests) {
    // The index pairs a quest with its anchor, so an id of 0 or less leaves a gap without shifting
    // the rest: {101, 0, 103} puts 103 on the third anchor.
    for (size_t i = 0; i < questIds.size(); ++i) {
        const int id = questIds[i];
        if (id <= 0) continue;
        if (i >= anchors.size()) {
            Log::Error("{} has no place for quest {}", node()->name, id);
            continue;
        }
        const QuestMaster& quest = Masters().questMaster.Get(id);
        Node* made = CreatePrefab::CreateObject("ChapterMapButton", anchors[i]);
        auto& button = made->Require<ChapterMapButtonJob>();
        button.Initialize(quest);
        if (quest.IsUnlock()) {
            // An open main quest that isn't cleared yet gets the traveller; side quests don't.
            button.DispTraveller(!areSubQuests && !LiveSave().questInfoList.IsClear(id));
            button.SetAction([this, id, areSubQuests] { Choose(id, areSubQuests); });
        } else {
            button.SetLock(nullptr);
        }
    }
}

void ChapterMapJob::Reset() {
    selectQuest = noQuest;
    isSelected = isSubQuest = isCancel = false;
    haveOwner = false;
    hint->Show();
}

void ChapterMapJob::Choose(int questId, bool isSub) {
    if (!IsOwner()) return;
    selectQuest = questId;
    isSubQuest = isSub;
    isSelected = true;
}

// The pop-up test comes first so that a refused key press never reaches IsOwner and the choice
// stays free. On success selectQuest is not written, and isCancel tells this case from a chosen
// quest.
bool ChapterMapJob::Back() {
    // The key that closes a locked button's message must not close the map too.
    if (PopupManager::Required().IsPopup() || !IsOwner()) return false;
    isSelected = isCancel = true;
    return true;
}

}  // namespace Ombrisel2
