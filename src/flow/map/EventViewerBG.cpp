#include "flow/map/EventViewerBG.h"

#include "core/input/ClickAction.h"
#include "core/screen/SceneLayers.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void EventViewerBG::Bind(Binder& binder) {
    BIND_FIELDS(binder, button);
}

Routine EventViewerBG::Start() {
    // A scene takes every tap on its own layer, so the button stands above that.
    button->SetParent(&MenuLayers::RequiredParent(Define::Layer::Popup1));
    const auto tap = [this] {
        if (buttonAction) buttonAction();
    };
    SetClick(button, tap, Key::Escape);
    return {};
}

void EventViewerBG::OnDestroy() {
    Destroy(button);
    GameBehaviour::OnDestroy();
}

}  // namespace Ombrisel2
