#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

// Components that size their node by the screen's pixels. The screen that they see is the one that the game
// is laid out for, 360 by 640, whatever the window's size: so the picture is always framed alike.
namespace Ombrisel2 {

/// What a screen of some height asks of cameras, and of particles and trails.
struct ResolutionFactors {
    float cameraSize;
    float effectSize;

    /// Nothing for a screen too small to adapt to.
    static std::optional<ResolutionFactors> ForHeight(int screenHeight);
};

/// Gives its node's camera the size for the screen.
class CameraSizeAdjuser : public Component {
public:
    void Awake() override;
};

/// Scales its node's particles, or a trail made of them, for the screen.
class ParticleSizeAdjuser : public Component {
public:
    void Awake() override;
};
using TrailRendererSizeAdjuser = ParticleSizeAdjuser;

/// Scales its node by the main camera's size.
class EffectSizeAdjuser : public Component {
public:
    void Awake() override;
};

/// Sizes its node to a fraction of what the camera sees, and a margin.
class TexAjustScreen : public Component {
public:
    Vec2 SizeFor(glm::ivec2 screen, float cameraSize) const;

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    int scale = 3;
    int margin = 5;
};

/// Makes its node as large as the screen.
class SetSpriteToScreenSize : public Component {
public:
    Routine Start() override;
};

/// Makes its node, the root of the interface, as high as the screen.
class UIRootHeightAdjuster : public Component {
public:
    Routine Start() override;
};

/// Makes its node a square of three screen heights.
class RenderTexAdjuster : public Component {
public:
    Routine Start() override;
};

/// Makes its descendants "target1" and "target2" squares that suit the screen, and hides the plane that
/// stands in for them on a phone.
class ScreenAdjuster : public Component {
public:
    static inline int debugSize = 0;

    static int SideFor(glm::ivec2 screen);

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    Handle<Node> target1, target2, planeForAndroid;
};

/// Makes its descendants "uiTexture0"... squares as wide as the screen, for the glow of a camera of their
/// own.
class Bloom : public Component {
public:
    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    std::vector<Handle<Node>> uiTexture;
};

/// The part of the screen that no notch or bar covers, which is all of it.
namespace SafeAreaScreen {

inline Rect GetSafeArea() {
    return {Vec2(0), screenSize};
}
inline float GetTopOffsetY() {
    return screenSize.y - GetSafeArea().max.y;
}
inline float GetBottomOffsetY() {
    return GetSafeArea().min.y;
}
inline float GetLeft() {
    return GetSafeArea().min.x;
}
inline float GetRight() {
    return screenSize.x - GetSafeArea().max.x;
}

}  // namespace SafeAreaScreen

/// Moves its node inward by the unsafe margins of the sides that it lies toward.
class UISafeAreaPatch : public Component {
public:
    void Awake() override;
};

}  // namespace Ombrisel2
