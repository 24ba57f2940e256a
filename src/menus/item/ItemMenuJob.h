#pragma once

#include <vector>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "engine/base/RunStatic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/widget/Carousel.h"

namespace Ombrisel2 {

/// One entry of the item menu's carousel.
class ItemMenuIconJob : public Component {
public:
    /// The item's new mark is shown this once, and cleared.
    void Initialize(int itemId);
    void Initialize(std::string_view spriteName) { contentPic->SetImage(spriteName); }

    void Bind(Binder& binder) override;

private:
    Handle<Sprite> contentPic;
    Handle<Label> contentParam;
    Handle<Node> newIcon;
};

/// Shows the items held, and leaves the one to be used in the static fields.
class ItemMenuJob : public GameBehaviour<ItemMenuJob> {
public:
    /// The entry in the middle, which the next opening may return to.
    static inline RunStatic<int> selectIndex;
    static inline RunStatic<int> useItemId;
    /// False when it was left with the back key.
    static inline RunStatic<bool> isSelect;
    static inline RunStatic<bool> isUseAll;

    /// At least one item must be held.
    void Initialize(int index);
    /// Closes it and leaves the results as they are.
    void SetClose();

    void Bind(Binder& binder) override;

private:
    void ItemInfo(int index);
    void EnableButton(Node* button, bool enable) const;
    void Choose(bool useAll);
    bool Back();
    Routine Sell();
    void Closed() override { back.Erase(); }

    std::vector<int> itemList;
    BackHandler back;

    Handle<Carousel> carousel;
    Handle<Grid> buttons;
    Handle<Node> sellButton, useButton, useAllButton;
    Handle<Sprite> itemPic;
    Handle<Label> itemName, itemAmount, itemDescription;
    Color enableUseButtonColor, disableUseButtonColor;
};

}  // namespace Ombrisel2
