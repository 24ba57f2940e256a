#pragma once

#include "core/screen/GameBehaviour.h"
#include "core/screen/SceneLayers.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

/// The root of the scene "Menu". It adds the two bars, and switches the layers between the maps and a quest.
class MenuRoot : public GameBehaviour<MenuRoot> {
public:
    /// The root of the quest board while a quest is shown.
    Handle<Node> sugorokuParent;

    static void ClearParent(Define::Layer layer);
    /// Removes the map screens and makes an empty board root.
    Node* CreateSugorokuRoot();
    /// Removes the board and its screens, and starts the map-select loop.
    void CreateMapSelect();

    void Bind(Binder& binder) override;
    void Awake() override;
    Routine Start() override;

private:
    static void ClearScreens();

    TemplatePath playerInfoPrefab, naviPrefab;
};

}  // namespace Ombrisel2
