#pragma once

#include <vector>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "questboard/shop/ShopStock.h"
#include "shell/widget/Carousel.h"

namespace Ombrisel2 {

/// Sells items: a board's shop for gold, or the crystal shop.
class ShopMenuJob : public GameBehaviour<ShopMenuJob> {
public:
    static constexpr int crystalShopId = 0;
    static constexpr int maxBuyCount = 99;

    void Initialize(int shopId);

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    void ShowShopkeeper(const ShopMaster& shop);
    void ShowSelected();
    void ChangeCount(int change);
    Purchase Selected() const;
    Routine Buy(Purchase purchase);
    void Closed() override;

    Handle<Node> buyButton, decreaseButton, increaseButton, selection, emptyNote;
    Handle<Sprite> shopPersonPic, itemPic;
    Handle<Label> shopName, text, itemName, itemDescription, price, useItemAmount, ownItemAmount;
    Handle<Carousel> goods;
    BackHandler back;

    std::vector<int> itemList;
    int buyCount = 1;
    bool isCristalShop = false;
};

/// Keeps the main menu's button away while the crystal shop, which is on the same node, is open.
class ExchangeItemsJob : public GameBehaviour<ExchangeItemsJob> {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Ombrisel2
