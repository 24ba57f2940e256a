/*
 * Sells items in chosen amounts for gold or crystals, with the kind of shop fixed by the id given
 * to Initialize. The carousel's index and `buyCount` together form a Purchase, from which both the
 * price on show and the sale are worked out. A second, small class hides the menu's button for as
 * long as it lives.
 */
#include "questboard/shop/ShopMenuJob.h"

#include "core/input/ClickAction.h"
#include "core/sound/SEPlayer.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "questboard/ScreenTexts.h"
#include "questboard/board/SugorokuSystem.h"
#include "questboard/shop/ShopPanelJob.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2 {
namespace {

constexpr int boughtText = 813;
constexpr int notEnoughCrystalsText = 814;
constexpr int askBuyText = 857;

}  // namespace

void ShopMenuJob::Initialize(int shopId) {
    // An id of 0 or below means the crystal shop, which has no ShopMaster row and so no shopkeeper
    // to show. Its stock depends on the unlocked chapter instead.
    isCristalShop = shopId <= crystalShopId;
    if (isCristalShop) {
        itemList = ShopStock::OfCrystalShop(LiveSave().playerData.UnlockChapter());
    } else {
        const ShopMaster& shop = Masters().shopMaster.Get(shopId);
        ShowShopkeeper(shop);
        itemList = ShopStock::OfShop(shop);
    }
    goods->Fill(static_cast<int>(itemList.size()), [this](Node* cell, int index) {
        cell->Require("contentPic")
            .Require<Sprite>()
            .SetImage(Masters().itemMaster.Get(itemList[index]).iconSprite);
    });
    NaviJob::Required().SetBackDisp(true);
    selection->SetActive(!itemList.empty());
    emptyNote->SetActive(itemList.empty());
    // Selected would index an empty list, so an empty shop gets no handlers for its buttons.
    if (itemList.empty()) return;

    buyCount = 1;
    ShowSelected();
    // The count is not reset when the focus moves: 5 chosen for one item stays 5 for the next.
    goods->onFocus = [this](int) { ShowSelected(); };
    SetClick(decreaseButton, [this] { ChangeCount(-1); });
    SetClick(increaseButton, [this] { ChangeCount(+1); });
    SetClick(buyButton, [this] {
        // The purchase is passed by value, so item, count and currency stay as they were at the
        // click.
        if (IsOwner()) StartRoutine(Buy(Selected()));
    });
}

void ShopMenuJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, buyButton, decreaseButton, increaseButton, selection, emptyNote, shopPersonPic,
                itemPic, goods);
    BIND_FIELDS(binder, shopName, text, itemName, itemDescription, price, useItemAmount, ownItemAmount);
}

Routine ShopMenuJob::Start() {
    back.Set("Ombrisel2.Game.Menu.Sugoroku.ShopMenuJob", [this] {
        if (!IsOwner()) return false;
        StartRoutine(Close());
        return true;
    });
    return {};
}

void ShopMenuJob::ShowShopkeeper(const ShopMaster& shop) {
    shopPersonPic->SetImage(shop.faceSpriteName);
    shopName->SetText(shop.GetNameText());
    text->SetText(TextMaster::GetText(shop.message));
}

// The price shown is that of the whole count, so it has to be drawn again after each change of
// count, focus or stock.
void ShopMenuJob::ShowSelected() {
    const Purchase purchase = Selected();
    const ItemMaster& item = *purchase.item;
    itemName->SetText(item.GetNameText());
    itemDescription->SetText(item.GetDescriptionText());
    itemPic->SetImage(item.iconSprite);
    ownItemAmount->SetText(fmt::format(" x {}", LiveSave().itemDataList.GetItemCount(item.ID)));
    price->SetText(std::to_string(purchase.Price()));
    useItemAmount->SetText(std::to_string(buyCount));
    decreaseButton->SetActive(buyCount > 1);
}

void ShopMenuJob::ChangeCount(int change) {
    // The count must not change on screen while a purchase that was made with the old one is being
    // confirmed.
    if (haveOwner) return;
    // A step past either end has no effect: 99 + 1 stays 99.
    buyCount = std::clamp(buyCount + change, 1, maxBuyCount);
    ShowSelected();
}

Purchase ShopMenuJob::Selected() const {
    return {&Masters().itemMaster.Get(itemList[goods->Index()]), buyCount,
            isCristalShop ? Currency::Crystal : Currency::Gold};
}

// Checks the funds first and asks only a player who can pay. The guard is held throughout and
// released on each path, so the shop takes one purchase at a time.
Routine ShopMenuJob::Buy(Purchase purchase) {
    if (purchase.IsAffordable(LiveSave().playerData)) {
        const std::string name = purchase.item->GetNameText();
        co_yield AskYesNo(askBuyText, name, purchase.count);
        if (SystemMessageJob::isYes) {
            purchase.Settle(LiveSave());
            SEPlayer::Play("Coins");
            // Brings the owned amount up to date; the chosen count is kept for another purchase.
            ShowSelected();
            co_yield Tell(boughtText, name, purchase.count);
        }
    } else {
        SEPlayer::Play("Refuse");
        co_yield Tell(isCristalShop ? notEnoughCrystalsText : ScreenText::notEnoughGold);
    }
    haveOwner = false;
}

void ShopMenuJob::Closed() {
    back.Erase();
    // The crystal shop is no event of the board, though it may be opened on one.
    if (!isCristalShop) SugorokuSystem::SetEventStep(ShopStep::Done);
}

void ExchangeItemsJob::Awake() {
    GameBehaviour::Awake();
    NaviJob::Required().SetMenuDisp(false);
}

void ExchangeItemsJob::OnDestroy() {
    // When the screen is torn down the bar may be gone already, so it is tested here, while Awake
    // requires it.
    if (NaviJob* bar = NaviJob::instance()) bar->SetMenuDisp(true);
    GameBehaviour::OnDestroy();
}

}  // namespace Ombrisel2
