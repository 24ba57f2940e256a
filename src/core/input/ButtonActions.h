#pragma once

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// A button's answer to the finger: a pulse, and a sound for a decision or a cancel. A choice within the
/// screen (`Select`), such as a count, a sort or a toggle, only pulses.
class ButtonActions : public Component {
public:
    enum class Action { Decide, Select, Cancel, NoSound };

    Action actionType = Action::Decide;

    void Bind(Binder& binder) override;
    Routine Start() override;
    void OnPress(bool isDown) override;

private:
    Vec2 restingScale{1};
};

}  // namespace Ombrisel2
