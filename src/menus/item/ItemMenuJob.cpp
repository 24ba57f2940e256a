/*
 * Fills a carousel with the held items and turns a button press into an answer for whoever opened
 * the screen. Initialize() lists the item ids, each focus change runs ItemInfo() to refresh the
 * details and buttons, and Choose() or Back() writes the static fields before starting Close().
 * IsOwner() keeps a second action from starting while one is under way, and Sell() gives that
 * claim back once its window has closed.
 */
#include "menus/item/ItemMenuJob.h"

#include "core/input/ClickAction.h"
#include "core/screen/CreatePrefab.h"
#include "data/global/GlobalData.h"
#include "engine/input/Collider.h"
#include "engine/layout/Binder.h"
#include "menus/item/SellItemSelectJob.h"
#include "menus/item/UseItem.h"

namespace Ombrisel2 {

void ItemMenuIconJob::Initialize(int itemId) {
    ItemDataList& items = LiveSave().itemDataList;
    ItemData* held = items.GetItem(itemId);
    Initialize(Masters().itemMaster.Get(itemId).iconSprite);
    contentParam->SetText(fmt::format("X {}", items.GetItemCount(itemId)));
    // The mark is cleared in the live save as soon as the cell is filled, whether or not the item
    // is ever focused. An item with no entry in the save shows no mark.
    newIcon->SetActive(held && std::exchange(held->isNew, false));
}

void ItemMenuIconJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, contentPic, contentParam, newIcon);
}

void ItemMenuJob::Initialize(int index) {
    // The cells, ItemInfo() and Choose() all index this list, so it must be complete before Fill()
    // and keep its order afterwards.
    for (const ItemData* item : UseItem::GetUseItemList()) itemList.push_back(item->ItemId());
    const auto fill = [this](Node* cell, int i) { cell->Require<ItemMenuIconJob>().Initialize(itemList[i]); };
    carousel->Fill(static_cast<int>(itemList.size()), fill, index);
    carousel->onFocus = [this](int focus) { ItemInfo(focus); };
    ItemInfo(carousel->Index());

    SetClick(useButton, [this] { Choose(false); });
    SetClick(useAllButton, [this] { Choose(true); });
    SetClick(sellButton, [this] {
        if (IsOwner()) StartRoutine(Sell());
    });
    back.Set("Ombrisel2.Menu.ItemMenuJob", [this] { return Back(); });
}

void ItemMenuJob::SetClose() {
    if (IsOwner()) StartRoutine(Close());
}

void ItemMenuJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, carousel, buttons, sellButton, useButton, useAllButton, itemPic, itemName, itemAmount,
                itemDescription);
    READ_FIELDS(binder, enableUseButtonColor, disableUseButtonColor);
}

void ItemMenuJob::ItemInfo(int index) {
    selectIndex = index;
    const ItemMaster& item = Masters().itemMaster.Get(itemList.at(index));
    itemPic->SetImage(item.iconSprite);
    itemName->SetText(item.GetNameText());
    itemAmount->SetText(fmt::format(" x {}", LiveSave().itemDataList.GetItemCount(item.ID)));
    itemDescription->SetText(item.GetDescriptionText());

    useAllButton->SetActive(item.CanUseAll());
    // Comes after useAllButton is shown or hidden, so that the grid lays out the buttons that
    // remain.
    buttons->Reposition();
    const bool isUsable = UseItem::CanUseState(item.ID);
    EnableButton(useButton, isUsable);
    EnableButton(useAllButton, isUsable);
}

void ItemMenuJob::EnableButton(Node* button, bool enable) const {
    button->Require<Collider>().SetEnabled(enable);
    for (Widget* part : button->GetComponentsInChildren<Widget>()) {
        part->color = enable ? enableUseButtonColor : disableUseButtonColor;
    }
}

void ItemMenuJob::Choose(bool useAll) {
    const int itemId = itemList[selectIndex];
    // The carousel may have glided on to another item while the button was held down.
    if (!UseItem::CanUseState(itemId) || !IsOwner()) return;
    isSelect = true;
    isUseAll = useAll;
    useItemId = itemId;
    StartRoutine(Close());
}

bool ItemMenuJob::Back() {
    if (!IsOwner()) return false;
    // useItemId and isUseAll keep their former values here, so they count only while isSelect is
    // true.
    isSelect = false;
    StartRoutine(Close());
    return true;
}

Routine ItemMenuJob::Sell() {
    // Without it the wait would end at once, with the screen left open.
    CreatePrefab::CreateMenu("SellItemSelect")->Require<SellItemSelectJob>();
    co_yield SellItemSelectJob::WaitClosed();
    // Gives back the claim taken by the sell button's IsOwner(), so that the other buttons and the
    // back key answer again.
    haveOwner = false;
}

}  // namespace Ombrisel2
