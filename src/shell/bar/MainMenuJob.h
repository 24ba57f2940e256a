#pragma once

#include <array>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "shell/FlowSeams.h"

namespace Ombrisel2 {

/// The main menu. It only asks; the navigation bar runs the entry that it leaves in `menuType`.
class MainMenuJob : public GameBehaviour<MainMenuJob> {
public:
    static inline RunStatic<MenuType> menuType{MenuType::None};

    bool Back() { return Choose(MenuType::None); }

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    bool Choose(MenuType entry);
    void Closed() override { back.Erase(); }

    Handle<Node> edit, equip, items, exchangeCrystal, options, etc, achievement, extras;
    Handle<Node> exchangeCrystalLock, bgCollider;
    BackHandler back;
};

}  // namespace Ombrisel2
