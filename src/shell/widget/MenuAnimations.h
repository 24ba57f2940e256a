#pragma once

#include "engine/tween/Tween.h"

namespace Ombrisel2 {

/// Gives a screen its way in and out, by the names of its descendants: "top", "center", "bottom", "left",
/// "right" and "slideMenuContent" slide, "bottomSlide" only slides in, "popUp" grows and "bg" dims. No tap
/// reaches the screen while it opens.
class MenuAnimations : public Component {
public:
    static void PlaySE();

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Adds the opening tween and, in the closing group, its reverse.
    void AddTweens(Node* part, Tween::Property key, Vec2 away, Vec2 home, float time);
    void Slide(Node* part, Vec2 start);

    Handle<Node> top, center, bottom, left, right, bottomSlide, popUp, bg, slideMenuContent;
    float topInitialPosY = 250, centerInitialPosY = 600, bottomInitialPosY = -600;
    float leftInitialPosX = -1136, rightInitialPosX = 1136;
    float bgAlpha = 0.5f;
    float animTime = 0.35f;

    std::vector<Handle<Tween>> tweens;
};

}  // namespace Ombrisel2
