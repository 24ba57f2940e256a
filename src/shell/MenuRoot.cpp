#include "shell/MenuRoot.h"

#include "core/effect/CameraFade.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Templates.h"
#include "shell/FlowSeams.h"
#include "shell/bar/NaviJob.h"
#include "shell/bar/TopMenuJob.h"

namespace Ombrisel2 {

using Define::Layer;

void MenuRoot::ClearParent(Layer layer) {
    DestroyChildren(&MenuLayers::RequiredParent(layer));
}

void MenuRoot::ClearScreens() {
    for (const Layer layer : {Layer::BG, Layer::Menu0, Layer::Menu1, Layer::Menu2, Layer::MapObjects})
        ClearParent(layer);
}

Node* MenuRoot::CreateSugorokuRoot() {
    ClearScreens();
    return sugorokuParent = MenuLayers::RequiredParent(Layer::PanelObjects).AddChild("SugorokuRoot");
}

void MenuRoot::CreateMapSelect() {
    ClearScreens();
    ClearParent(Layer::Popup0);
    Destroy(sugorokuParent);
    StartRoutine(flowSeams.mapSelect());
}

void MenuRoot::Bind(Binder& binder) {
    READ_FIELDS(binder, playerInfoPrefab, naviPrefab);
}

void MenuRoot::Awake() {
    GameBehaviour::Awake();
    // On a layer that is never cleared, since both last as long as the scene. The flows reach each through
    // its component, so a layout without it is named here, where it is known.
    Instantiate(playerInfoPrefab.path, &MenuLayers::RequiredParent(Layer::Transition))
        ->RequireInChildren<TopMenuJob>();
    Instantiate(naviPrefab.path, &MenuLayers::RequiredParent(Layer::Transition))
        ->RequireInChildren<NaviJob>();
}

Routine MenuRoot::Start() {
    if (!LiveSave().sugorokuData.isPlay) return flowSeams.mapSelect ? flowSeams.mapSelect() : Routine();
    CameraFade::Required().FixFade(true);
    // A menu opened while the board loads would stay open over the event in which the run resumes.
    NaviJob::Required().SetMenuDisp(false);
    return flowSeams.resumeQuest ? flowSeams.resumeQuest() : Routine();
}

}  // namespace Ombrisel2
