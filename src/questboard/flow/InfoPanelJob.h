#pragma once

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// The saved steps of a signpost.
namespace InfoStep {
inline constexpr int Show = 0;
inline constexpr int Done = 1;
}  // namespace InfoStep

/// Shows what a signpost says, and moves the saved step on when it is closed.
class InfoPanelJob : public GameBehaviour<InfoPanelJob> {
public:
    void Initialize(int textId);

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    void Closed() override;

    Handle<Node> button;
    Handle<Sprite> facePic;
    Handle<Label> text;
    BackHandler back;
};

}  // namespace Ombrisel2
