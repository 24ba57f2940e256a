#pragma once

#include "core/screen/GameBehaviour.h"

namespace Ombrisel2 {

/// The backdrop of the event viewer and of the scenes that it replays, with the button that skips one.
class EventViewerBG : public GameBehaviour<EventViewerBG> {
public:
    std::function<void()> buttonAction;

    bool DispButton() const { return button->IsActive(); }
    void SetDispButton(bool disp) { button->SetActive(disp); }

    void Bind(Binder& binder) override;
    Routine Start() override;
    void OnDestroy() override;

private:
    Handle<Node> button;
};

}  // namespace Ombrisel2
