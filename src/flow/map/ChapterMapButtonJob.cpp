/*
 * Dresses one map button for either a quest or a chapter and decides what a tap on it does.
 * Initialize fills in the icon, name, crowns and the text for a locked place; afterwards the
 * owning map calls either SetAction for an open place or SetLock for a closed one. SetLock
 * installs its own tap action through SetAction, so the later of the two calls decides.
 */
#include "flow/map/ChapterMapButtonJob.h"

#include "core/dialog/SystemMessageJob.h"
#include "core/input/ClickAction.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

constexpr int crownsMissingText = 818;
constexpr int lockedChapterText = 819;
constexpr int lockedQuestText = 820;

}  // namespace

void ChapterMapButtonJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, newLabel, lockedParent, unlockedParent, namePlate, crownPlate, mainRing, traveller,
                nameLabel, crownLabel, openCrownLabel, iconSprite, iconSprite2);
    binder.Read(platePadding, "platePadding", Bounds::length);
}

void ChapterMapButtonJob::Initialize(const QuestMaster& quest) {
    node()->name = fmt::format("quest{}", quest.ID);
    const SaveData& save = LiveSave();
    ShowPlace(quest.iconName, quest.GetName(), save.questInfoList.IsNew(quest.ID));
    // For a quest with another crown value the crown plate is left as it was, since ShowCrowns is
    // what switches it on.
    if (quest.crown == 1)
        ShowCrowns(save.questInfoList.GetCrownCount(quest.ID), save.playerData.UnlockChapter());
    mainRing->SetActive(quest.questType == QuestMaster::QuestType::Main);
    textId = lockedQuestText;
}

void ChapterMapButtonJob::Initialize(const ChapterMaster& chapter) {
    node()->name = fmt::format("chapter{}", chapter.ID);
    ShowPlace(chapter.iconName, chapter.GetName(), LiveSave().chapterDataList.IsNew(chapter.ID));
    ShowCrowns(chapter.GetCrownCount(), chapter.ChapterCrownCount());
    textId = lockedChapterText;
}

void ChapterMapButtonJob::ShowPlace(const std::string& icon, std::string name, bool isNew) {
    iconSprite->SetImage(icon);
    iconSprite2->SetImage(icon);
    nameLabel->SetText(std::move(name));
    // The plate hangs from its upper edge.
    const Vec2 size = nameLabel->PrintedSize() + platePadding;
    // The position is the plate's centre, so a change in height has to move it by half the
    // difference. Growing from 40 to 60 adds (40 - 60) / 2 = -10, and the upper edge stays put: y
    // + 20 equals y - 10 + 30. This must run before the new size is stored.
    namePlate->position.y += (namePlate->size.y - size.y) / 2;
    namePlate->size = size;
    newLabel->SetActive(isNew);
}

void ChapterMapButtonJob::ShowCrowns(int won, int obtainable) {
    crownPlate->SetActive(true);
    crownLabel->SetText(fmt::format("iStarOn{}/{}", won, obtainable));
}

void ChapterMapButtonJob::SetAction(std::function<void()> action) {
    SetClick(node(), std::move(action));
}

void ChapterMapButtonJob::SetLock(const ChapterMaster* chapter) {
    lockedParent->SetActive(true);
    unlockedParent->SetActive(false);
    int leftCrown = 0;
    // With 30 crowns required and 24 held, leftCrown is 6. Without a chapter it stays 0 and the
    // crown label is not touched.
    if (chapter) {
        leftCrown = chapter->unlockCrown - LiveSave().playerData.Crown();
        openCrownLabel->SetText(TextMaster::GetText(crownsMissingText, leftCrown));
    }
    // The crown count is fixed here, while textId and the message are looked up at the tap.
    SetAction([this, leftCrown] {
        const std::string message = TextMaster::GetText(textId, leftCrown);
        StartRoutine(SystemMessageJob::ShowMessage(message, SystemMessageJob::ButtonType::Ok));
    });
}

}  // namespace Ombrisel2
