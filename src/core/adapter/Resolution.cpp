/*
 * Fits nodes and cameras to the screen. Each component works once, in Awake or Start, mostly from
 * the constant screen size; some also use the main camera's size or a table of factors by height.
 * Later changes aren't followed, so a node scaled by the main camera keeps the size that the
 * camera had at that moment.
 */
#include "core/adapter/Resolution.h"

#include <algorithm>

#include "core/view/MainCamera.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

constexpr glm::ivec2 screen{screenSize};

float MainCameraSize() {
    // Without a main camera, 1 leaves the products that use this unchanged.
    return MainCamera::instance() ? MainCamera::instance()->camera()->orthographicSize : 1;
}

}  // namespace

std::optional<ResolutionFactors> ResolutionFactors::ForHeight(int screenHeight) {
    constexpr std::pair<int, ResolutionFactors> rows[] = {
        {2000, {0.4f, 0.5f}}, {1440, {0.5f, 0.5f}}, {1280, {0.6f, 0.75f}}, {1080, {0.675f, 0.75f}},
        {960, {0.75f, 1}},    {640, {1, 1}},        {480, {1.25f, 1.25f}},
    };
    for (const auto& [leastHeight, factors] : rows) {
        // The rows run from tallest to lowest and the first match wins, so a height of 1136 takes
        // the row of 960. Below 480 no row matches, and the callers change nothing.
        if (screenHeight >= leastHeight) return factors;
    }
    return std::nullopt;
}

void CameraSizeAdjuser::Awake() {
    auto* camera = node()->GetComponent<Camera>();
    const auto factors = ResolutionFactors::ForHeight(screen.y);
    if (camera && factors) camera->orthographicSize = factors->cameraSize;
}

void ParticleSizeAdjuser::Awake() {
    if (const auto factors = ResolutionFactors::ForHeight(screen.y))
        node()->scale = Vec2(factors->effectSize);
}

void EffectSizeAdjuser::Awake() {
    node()->scale = Vec2(MainCameraSize());
}

Vec2 TexAjustScreen::SizeFor(glm::ivec2 pixels, float cameraSize) const {
    // The division is between integers and drops the remainder: 640 by 1136 at scale 3 is 213 by
    // 378, which a camera size of 0.75 turns into 159 by 283 before the margin.
    return glm::floor(cameraSize * Vec2(pixels / std::max(scale, 1))) + Vec2(margin);
}

void TexAjustScreen::Bind(Binder& binder) {
    binder.Read(scale, "scale", Range{1, 16});
    // Added to the size of a texture that is made for the screen.
    binder.Read(margin, "margin", Range{0, 64});
}

Routine TexAjustScreen::Start() {
    node()->size = SizeFor(screen, MainCameraSize());
    return {};
}

Routine SetSpriteToScreenSize::Start() {
    node()->size = screen;
    return {};
}

Routine UIRootHeightAdjuster::Start() {
    node()->size.y = screen.y;
    return {};
}

Routine RenderTexAdjuster::Start() {
    node()->size = Vec2(3 * screen.y);
    return {};
}

int ScreenAdjuster::SideFor(glm::ivec2 pixels) {
    constexpr int tabletHeight = 2048, tallHeight = 1136;
    // The height of 2048 is tested first because it would pass the second test too. There a width
    // of 1536 gives 720; other heights from 1136 up give 1136, and lower ones give the width.
    const int side = pixels.y == tabletHeight ? pixels.x * 46875 / 100000
                     : pixels.y >= tallHeight ? tallHeight
                                              : pixels.x;
    return side + debugSize * 10;
}

void ScreenAdjuster::Bind(Binder& binder) {
    BIND_FIELDS(binder, target1, target2, planeForAndroid);
}

Routine ScreenAdjuster::Start() {
    planeForAndroid->SetActive(false);
    target1->size = target2->size = Vec2(SideFor(screen));
    return {};
}

void Bloom::Bind(Binder& binder) {
    BIND_FIELDS(binder, uiTexture);
}

Routine Bloom::Start() {
    if (auto* camera = node()->GetComponentInChildren<Camera>())
        camera->orthographicSize = screenSize.x / screenSize.y;
    for (Node* texture : uiTexture) texture->size = Vec2(screen.x);
    return {};
}

void UISafeAreaPatch::Awake() {
    using namespace SafeAreaScreen;
    Vec3& position = node()->position;
    // The sign tells which edge the node belongs to: left of the middle it moves right by the left
    // inset, right of it the other way, and at exactly 0 it stays. The shift adds to the position,
    // so running it twice would move the node twice.
    if (position.x != 0) position.x += position.x < 0 ? GetLeft() : -GetRight();
    if (position.y != 0) position.y += position.y < 0 ? GetBottomOffsetY() : -GetTopOffsetY();
}

}  // namespace Ombrisel2
