#pragma once

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "engine/base/RunStatic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// Asks how many of an item to use. The count goes round, unless the chests left set a lower limit.
class UseItemSelectJob : public GameBehaviour<UseItemSelectJob> {
public:
    /// False when it was left with the back key.
    static inline RunStatic<bool> decision;
    static inline RunStatic<int> decideUseCount;

    void Initialize(int itemId);
    /// Closes it and leaves the results as they are.
    void SetClose();

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    void SetCount(int count);
    bool Decide(bool use);
    void Closed() override { back.Erase(); }

    int useCount = 1;
    /// How many are held, and how many may be used.
    int maxCount = 1;
    int useLimitCount = 1;
    BackHandler back;

    Handle<Node> useButton, decreaseButton, increaseButton;
    Handle<Sprite> itemPic;
    Handle<Label> itemName, itemAmount, useItemAmount;
};

}  // namespace Ombrisel2
