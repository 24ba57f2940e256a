#pragma once

#include "core/screen/GameBehaviour.h"
#include "core/screen/SceneLayers.h"

namespace Ombrisel2 {

/// Added to a node for one shake, after which it removes itself.
class Shake : public Component {
public:
    /// `size` is a share of half the screen's height.
    void Play(float time, float size, float delay);

private:
    Routine RemoveAfter(float time);
};

/// Shakes the battle's whole view, or one layer of the menu scene, on every other frame.
class ShakeEx : public GameBehaviour<ShakeEx> {
public:
    void Play(float seconds);
    void Stop();

    void Bind(Binder& binder) override;
    Routine Start() override;
    void Update() override;

private:
    /// A share of half the screen's height.
    float size = 0.01f;
    Define::Layer layer = Define::Layer::PanelObjects;
    bool isBattle = false;

    Handle<Node> targetObject;
    bool start = false;
    bool playFlip = false;
    float time = 0;
};

}  // namespace Ombrisel2
