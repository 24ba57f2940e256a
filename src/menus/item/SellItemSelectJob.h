#pragma once

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"

namespace Ombrisel2 {

/// The window behind the item menu's sell button. It sells nothing and can only be closed, so the item
/// menu's layout hides that button.
class SellItemSelectJob : public GameBehaviour<SellItemSelectJob> {
public:
    static constexpr char backActionName[] = "SellItemSelectJob";

    Routine Start() override {
        back.Set(backActionName, [this] { return Back(); });
        return {};
    }

private:
    bool Back() {
        if (!IsOwner()) return false;
        StartRoutine(Close());
        return true;
    }
    void Closed() override { back.Erase(); }

    BackHandler back;
};

}  // namespace Ombrisel2
