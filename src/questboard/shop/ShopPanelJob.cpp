/*
 * Turns the answer to the invitation into the saved step: Yes leads to the menu, No ends the
 * visit.
 */
#include "questboard/shop/ShopPanelJob.h"

#include "data/global/GlobalData.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2 {
namespace {

constexpr int nothingToEnhanceText = 867;

}  // namespace

void ShopPanelJob::Initialize(int textId) {
    Ask(TextMaster::GetText(textId));
}

void ShopPanelJob::Conclude(bool yes) {
    SugorokuSystem::SetEventStep(yes ? ShopStep::Menu : ShopStep::Done);
}

void BlacksmithPanelJob::OnYes() {
    // Looks at all owned pieces, not just the quest's. An empty list passes the test too and is
    // refused.
    if (std::ranges::all_of(LiveSave().equipDataList.equipDataList, &EquipData::isMaxEnhance)) {
        StartRoutine(Refuse(nothingToEnhanceText));
    } else {
        Accept();
    }
}

}  // namespace Ombrisel2
