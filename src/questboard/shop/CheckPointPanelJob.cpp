#include "questboard/shop/CheckPointPanelJob.h"

#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"
#include "questboard/ScreenTexts.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2 {
namespace {

constexpr int offerText = 883;

}  // namespace

int CheckPointPanelJob::CalcRecoverGold() {
    int missing = 0;
    for (const CharacterData* member : SugorokuSystem::Run().GetCharacterData()) {
        // Healing stops at the first troop's total, and what it cannot give is not charged for.
        const int full = std::min(member->TotalHP(), member->TotalHP(0));
        if (!member->IsDead()) missing += std::max(full - member->hp, 0);
    }
    return Truncate(Define::checkPointRecoverGoldRate * static_cast<float>(missing));
}

Routine CheckPointPanelJob::Start() {
    gold = CalcRecoverGold();
    Ask(TextMaster::GetText(offerText, gold));
    return OfferPanel::Start();
}

void CheckPointPanelJob::OnYes() {
    if (LiveSave().playerData.Gold() < gold) {
        StartRoutine(Refuse(ScreenText::notEnoughGold));
    } else {
        Accept();
    }
}

void CheckPointPanelJob::Conclude(bool yes) {
    // Paid in the same frame as the step is written, so that no save holds one without the other.
    if (yes) LiveSave().playerData.AddGold(-gold);
    SugorokuSystem::SetEventStep(yes ? CheckPointStep::Heal : CheckPointStep::Done);
}

}  // namespace Ombrisel2
