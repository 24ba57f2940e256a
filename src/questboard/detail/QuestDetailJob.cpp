/*
 * Runs the quest detail screen: a strip of levels, a separate pane that describes the focused one,
 * and the start, event and back buttons. Focusing a level goes through QuestDetail, which passes
 * it to the pane and updates the lock and the ticket display. An accepted press sets the shared
 * flag isSelected, with isEvent or isCancel telling the event and back buttons from a start; Start
 * waits for that flag and then closes the screen. The flags are static, so Initialize clears them
 * for each new screen.
 */
#include "questboard/detail/QuestDetailJob.h"

#include "core/input/ClickAction.h"
#include "core/screen/CreatePrefab.h"
#include "core/screen/TweenPlayer.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "questboard/ScreenTexts.h"

namespace Ombrisel2 {
namespace {

constexpr int ticketNeededText = 821;

}  // namespace

void QuestDetailJob::Initialize(int chapterId, int questId, bool canDispEvent) {
    questMaster = &Masters().questMaster.Get(questId);
    firstLevel = chapterId;
    pane = &CreatePrefab::CreateMenu("QuestDetailChild0")->Require<QuestDetailChildJob>();
    pane->Initialize(questId);
    eventButton->SetActive(canDispEvent && EventMaster::HasPlayable(questId));
    requiredItem->SetActive(NeedsTicket());
    ticketCost->SetActive(NeedsTicket());
    Reset();
    CreateLevelButton();
}

void QuestDetailJob::Reset() {
    isSelected = false;
    isCancel = false;
    isEvent = false;
    haveOwner = false;
}

void QuestDetailJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, startButton, eventButton, requiredItem, ticketCost, lockedNote, levels);
    BIND_FIELDS(binder, heldTicketPic, neededTicketPic, ticketsHeld, ticketsNeeded);
}

Routine QuestDetailJob::Start() {
    SetClick(startButton, [this] {
        if (IsOwner()) StartRoutine(SelectQuest());
    });
    SetClick(eventButton, [this] { Choose(isEvent); });
    back.Set("Ombrisel2.Game.Quest.QuestDetailJob", [this] { return Choose(isCancel); });

    co_yield WaitUntil([] { return *isSelected; });
    TweenPlayer::Play(pane->node(), TweenGroup::Close);
    co_yield Close();
}

void QuestDetailJob::OnDestroy() {
    // The pane was made by Initialize and is destroyed along with this screen; the test covers a
    // screen destroyed before that.
    if (pane) Destroy(pane->node());
    GameBehaviour::OnDestroy();
}

bool QuestDetailJob::IsLocked(int level) const {
    // Until the quest is cleared, only the level the screen was opened with can be started; after
    // a clear, none is locked.
    return level != firstLevel && !LiveSave().questInfoList.IsClear(questMaster->ID);
}

const ItemMaster& QuestDetailJob::Ticket() const {
    // Ticket ids run on by level: level 3 takes the type's base id plus 2. This reads questLevel,
    // so QuestDetail must set that before it calls ShowTicket.
    return Masters().itemMaster.Get(Define::questTicketItemIds.at(ToInt(questMaster->questType)) +
                                    questLevel - 1);
}

int QuestDetailJob::TicketsNeeded() const {
    return Define::questUseTicketCount.at(ToInt(questMaster->questType));
}

void QuestDetailJob::CreateLevelButton() {
    const auto fill = [this](Node* cell, int index) {
        const int level = index + 1;
        const QuestData& kept = LiveSave().questDataList.GetData(questMaster->ID, level);
        cell->Require<QuestDetailButtonJob>().Initialize({.level = level,
                                                          .hasCrown = questMaster->crown != 0,
                                                          .isNew = kept.isNew,
                                                          .isLocked = IsLocked(level),
                                                          .isCleared = kept.clearCount > 0});
    };
    levels->Fill(LiveSave().playerData.UnlockChapter(), fill, firstLevel - 1);
    levels->onFocus = [this](int index) {
        // The strip may glide on after the choice, which must stay the one that was checked.
        if (!isSelected) QuestDetail(index + 1);
    };
    // Shows the strip's starting level at once, without waiting for a change of focus.
    QuestDetail(levels->Index() + 1);
}

void QuestDetailJob::QuestDetail(int level) {
    questLevel = level;
    pane->SetLevel(level);
    startButton->SetActive(!IsLocked(level));
    lockedNote->SetActive(IsLocked(level));
    if (NeedsTicket()) ShowTicket();
}

void QuestDetailJob::ShowTicket() {
    const ItemMaster& ticket = Ticket();
    heldTicketPic->SetImage(ticket.iconSprite);
    neededTicketPic->SetImage(ticket.iconSprite);
    ticketsHeld->SetText(std::to_string(LiveSave().itemDataList.GetItemCount(ticket.ID)));
    ticketsNeeded->SetText(std::to_string(TicketsNeeded()));
}

Routine QuestDetailJob::SelectQuest() {
    // The ticket is only taken once the party has been chosen.
    if (!NeedsTicket() || LiveSave().itemDataList.GetItemCount(Ticket().ID) >= TicketsNeeded()) {
        isSelected = true;
        co_return;
    }
    co_yield Tell(ticketNeededText, Ticket().GetNameText(), TicketsNeeded());
    // A refused start leaves isSelected false, so the screen stays open; haveOwner is cleared here
    // as in Reset.
    haveOwner = false;
}

bool QuestDetailJob::Choose(RunStatic<bool>& result) {
    if (!IsOwner()) return false;
    // The result is set before isSelected, so whoever waits on isSelected already finds the
    // reason.
    result = true;
    isSelected = true;
    return true;
}

}  // namespace Ombrisel2
