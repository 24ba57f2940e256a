#pragma once

#include "engine/scene/Node.h"

// Components that move or fade a widget by themselves.
namespace Ombrisel2 {

/// Scrolls its node's tiled sprite along with the quest board, by so many tiles a unit.
class MultiScroller : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;
    void Update() override;

private:
    Handle<Node> targetObject;
    float x_Offset = 0, y_Offset = 0;
};

/// Fades its node's label a little every frame, from whatever `Alpha` was last raised to. It starts hidden.
class CountEffect : public Component {
public:
    float Alpha = 0;

    void SetColor(float r, float g, float b);

    void Bind(Binder& binder) override;
    Routine Start() override;
    void Update() override;

private:
    float AnimSpeed = 0.01f;
};

/// Opens its node's clipping box in two eased steps.
class PanelAnimator : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    void Resize(Vec2 from, Vec2 to, float time, float delay);

    Vec2 startClippingSize{0}, middleClippingSize{0}, endClippingSize{0};
    float startAnimTime = 0, endAnimTime = 0, endAnimDelayTime = 0;
};

}  // namespace Ombrisel2
