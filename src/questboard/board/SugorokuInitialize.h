#pragma once

#include "core/screen/GameBehaviour.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

/// What the menu scene holds ready for a board.
class SugorokuInitialize : public GameBehaviour<SugorokuInitialize> {
public:
    /// Its tween group of each `QuestMaster::Direction` slides the view ahead that way.
    Handle<Node> checkFowardAnimator;

    void Bind(Binder& binder) override { BIND_FIELDS(binder, checkFowardAnimator); }
};

}  // namespace Ombrisel2
