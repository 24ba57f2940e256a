/*
 * Lets the player pick a count between 1 and a limit, then leaves the decision in static fields
 * and closes. SetCount() is the one place that changes the count, and it updates the label and
 * both arrow buttons with it.
 */
#include "menus/item/UseItemSelectJob.h"

#include "core/input/ClickAction.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "menus/item/UseItem.h"

namespace Ombrisel2 {

void UseItemSelectJob::Initialize(int itemId) {
    const ItemMaster& item = Masters().itemMaster.Get(itemId);
    maxCount = LiveSave().itemDataList.GetItemCount(itemId);
    const bool findsChests = item.effect == ItemMaster::EffectType::GetTreasure;
    useLimitCount = findsChests ? std::min(UseItem::GetNotGotChestCount(), maxCount) : maxCount;

    itemPic->SetImage(item.iconSprite);
    itemName->SetText(item.GetNameText());
    itemAmount->SetText(fmt::format("x {}", maxCount));
    SetCount(1);

    SetClick(decreaseButton, [this] { SetCount(useCount > 1 ? useCount - 1 : useLimitCount); });
    // Wraps at maxCount, not at the limit, because SetCount() hides this button at a lower limit.
    // With 5 held and 2 chests left, the count goes from 1 to 2 and the button disappears;
    // decreasing from 1 also leads to 2.
    SetClick(increaseButton, [this] { SetCount(useCount < maxCount ? useCount + 1 : 1); });
    SetClick(useButton, [this] { Decide(true); });
}

void UseItemSelectJob::SetClose() {
    if (IsOwner()) StartRoutine(Close());
}

void UseItemSelectJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, useButton, decreaseButton, increaseButton, itemPic, itemName, itemAmount,
                useItemAmount);
}

Routine UseItemSelectJob::Start() {
    back.Set("Ombrisel2.Menu.UseItemSelectJob", [this] { return Decide(false); });
    return {};
}

void UseItemSelectJob::SetCount(int count) {
    useCount = count;
    useItemAmount->SetText(fmt::format("x {}", useCount));
    const bool hasChoice = useLimitCount > 1;
    const bool isAtLimit = useLimitCount < maxCount && useCount == useLimitCount;
    decreaseButton->SetActive(hasChoice);
    increaseButton->SetActive(hasChoice && !isAtLimit);
}

bool UseItemSelectJob::Decide(bool use) {
    if (!IsOwner()) return false;
    decision = use;
    // The back key leaves the former count in place, so it is valid only when decision is true.
    if (use) decideUseCount = useCount;
    StartRoutine(Close());
    return true;
}

}  // namespace Ombrisel2
