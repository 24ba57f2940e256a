/*
 * Shows a quest's story scenes as a numbered strip and closes with the id of the one to play.
 * Initialize gathers the scenes and fills the strip, moving the focus refreshes the description
 * and play button through UpdateInfo, and both the play button and the back key end in Finish. The
 * result stays in the static playCutSceneID, which MakeList reads again for the next viewer.
 */
#include "flow/map/EventViewerJob.h"

#include "core/input/ClickAction.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

constexpr int lockedEventText = 1275;

}  // namespace

void EventViewerIcon::Bind(Binder& binder) {
    BIND_FIELDS(binder, number, locked);
}

void EventViewerIcon::Initialize(int entryNumber, bool isLocked) {
    number->SetText(std::to_string(entryNumber));
    locked->SetActive(isLocked);
}

void EventViewerJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, playButton, questName, eventDescription, strip);
}

void EventViewerJob::Initialize(int questID) {
    questName->SetText(Masters().questMaster.Get(questID).GetName());
    eventMasterList = EventMaster::GetList(questID);
    MakeList();
}

Routine EventViewerJob::Start() {
    back.Set("Ombrisel2.Menu.EventViewerJob", [this] { return Finish(noScene); });
    // The play button is hidden while the list is empty or the focused event is locked.
    SetClick(playButton, [this] { Finish(eventMasterList.at(strip->Index())->cutSceneID); });
    return {};
}

void EventViewerJob::MakeList() {
    const int count = static_cast<int>(eventMasterList.size());
    // For scenes {3, 5, 9} and a last played id of 5 the strip opens at index 1. An id that isn't
    // in the list leaves it at 0.
    int lastPlayed = 0;
    for (int i = 0; i < count; ++i) {
        if (eventMasterList[i]->cutSceneID == playCutSceneID) lastPlayed = i;
    }
    const auto fill = [this](Node* cell, int i) {
        cell->Require<EventViewerIcon>().Initialize(i + 1, eventMasterList[i]->IsLocked());
    };
    strip->Fill(count, fill, lastPlayed);
    strip->onFocus = [this](int) { UpdateInfo(); };
    // Called directly so that the text and button are right before the focus first moves.
    UpdateInfo();
}

void EventViewerJob::UpdateInfo() {
    const EventMaster* event = eventMasterList.empty() ? nullptr : eventMasterList[strip->Index()];
    const bool isOpen = event && !event->IsLocked();
    eventDescription->SetText(isOpen ? event->Description() : TextMaster::GetText(lockedEventText));
    playButton->SetActive(isOpen);
}

bool EventViewerJob::Finish(int cutSceneId) {
    if (!IsOwner()) return false;
    playCutSceneID = cutSceneId;
    StartRoutine(Close());
    return true;
}

}  // namespace Ombrisel2
