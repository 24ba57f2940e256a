/*
 * Queues a pop-up that shows a character's new rank and gains, and lets the caller poll for its
 * end. The queue runs the callback when the pop-up's turn comes; that fills the labels and then
 * sets a flag shared with the predicate that `Queue` returned. `Start` keeps the pop-up open until
 * its button or the back key sets `haveOwner`.
 */
#include "shell/popup/PopUpRankUpJob.h"

#include "core/input/ClickAction.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

constexpr int hpGainText = 993;
constexpr int mpGainText = 994;
constexpr int costGainText = 995;

}  // namespace

std::function<bool()> PopUpRankUpJob::Queue(RankUpResult gains) {
    // Shared with the queue, which may outlive the caller.
    const auto shown = std::make_shared<bool>();
    PopupManager::Required().Show(prefabKey, [gains, shown] {
        Required().Initialize(gains);
        *shown = true;
    });
    // No instance exists before its turn either, so the flag is what tells "closed" from "still
    // queued".
    return [shown] { return *shown && !instance(); };
}

void PopUpRankUpJob::Initialize(const RankUpResult& gains) {
    charaPic->SetImage(Masters().characterMaster.Get(gains.characterId).spriteName);
    rank->SetText(std::to_string(gains.rank));
    hp->SetText(TextMaster::GetText(hpGainText, gains.addedHp));
    mp->SetText(TextMaster::GetText(mpGainText, gains.addedMp));
    cost->SetText(TextMaster::GetText(costGainText, gains.addedCost));
}

void PopUpRankUpJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, charaPic, rank, hp, mp, cost, okButton);
}

Routine PopUpRankUpJob::Start() {
    SetClick(okButton, [this] { haveOwner = true; }, Key::Escape);
    co_yield WaitUntil([this] { return haveOwner; });
    co_yield Close();
}

}  // namespace Ombrisel2
