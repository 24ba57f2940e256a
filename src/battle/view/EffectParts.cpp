/*
 * Moves, scales and tints the small parts of battle effects. The two ball animations queue their
 * whole course in Awake: a move out, a delayed move back, and SwellAndVanish alongside. Their
 * times are fractions of scatterTime that have to agree with each other, so a change to one leg
 * affects how the others meet it.
 */
#include "battle/view/EffectParts.h"

#include "engine/base/Random.h"
#include "engine/input/Collider.h"
#include "engine/layout/Binder.h"
#include "engine/tween/ValueTween.h"

namespace Ombrisel2 {
namespace {

constexpr float scatterTime = 0.8f;
constexpr float swell = 1.333f;

void SwellAndVanish(Node* node) {
    // Takes the template's scale before zeroing it, so the picture grows from nothing to 1.333
    // times its own size in 0.4 seconds. The shrink starts at 0.8 and ends at 0.96.
    const Vec2 scale = std::exchange(node->scale, Vec2(0));
    ValueTween::ScaleTo(node, scale * swell,
                        {.time = scatterTime / 2, .ease = Ease::OutCirc, .ignoreTimeScale = true});
    ValueTween::ScaleTo(node, Vec2(0),
                        {.time = scatterTime / 5, .delay = scatterTime, .ease = Ease::OutCirc});
}

}  // namespace

void BallSupportAnim::Awake() {
    const int x = Random::Range(-40, 40);
    node()->position = {0, Random::Range(20, 30), 0};
    ValueTween::MoveTo(node(), {x, 0, 0},
                       {.time = scatterTime / 2, .ease = Ease::OutQuad, .ignoreTimeScale = true});
    // The delay equals the length of the first move, so the two don't overlap; the return ends at
    // about 0.93 seconds, during the shrink.
    ValueTween::MoveTo(node(), Vec3(0),
                       {.time = scatterTime / 1.5f, .delay = scatterTime / 2, .ease = Ease::InQuad});
    SwellAndVanish(node());
}

void BallSupportAnim2::Bind(Binder& binder) {
    for (const auto& [field, name] : {std::pair(&randomPosX1, "randomPosX1"),
                                      {&randomPosX2, "randomPosX2"},
                                      {&randomPosY1, "randomPosY1"},
                                      {&randomPosY2, "randomPosY2"}}) {
        binder.Read(*field, name, Bounds::place);
    }
    binder.Read(currentPosY, "currentPosY", Bounds::place);
}

void BallSupportAnim2::Awake() {
    const Vec3 aside{Random::Range(randomPosX1, randomPosX2), Random::Range(randomPosY1, randomPosY2), 0};
    const float out = scatterTime * 0.666f;
    ValueTween::MoveTo(node(), aside, {.time = out, .ease = Ease::OutQuint, .ignoreTimeScale = true});
    // The way out takes about 0.53 seconds and the way back half of that, so the ball arrives at
    // about 0.8, just as the shrink begins.
    ValueTween::MoveTo(node(), {0, currentPosY, 0}, {.time = out / 2, .delay = out, .ease = Ease::InCubic});
    SwellAndVanish(node());
}

void HitEffectRandomPos::Awake() {
    node()->position = Vec3{Random::Range(-5, 5), Random::Range(-5, 5), 0};
}

void BattleSpellNameObject::Update() {
    constexpr float mergin = 5;
    // The farthest that the centre may stand from the middle: 215 for a plate 200 wide on a screen
    // 640 wide. A plate too wide to fit gets 0 and is centred.
    const float room = std::max((screenSize.x - node()->size.x) / 2 - mergin, 0.0f);
    const Vec2 place = node()->WorldPosition();
    if (std::abs(place.x) > room) node()->SetWorldPosition({std::clamp(place.x, -room, room), place.y});
}

void BattleComboDisplayJob::SetCombo(int count, bool isNewRecord) {
    comboCount->SetText(std::to_string(count));
    isNew->SetActive(isNewRecord);
}

void BattleComboDisplayJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, comboCount, isNew);
}

void BattleSelection::SetEnable(bool enable) {
    node()->Require<Collider>().SetEnabled(enable);
    // Enabling gives each widget the default Color, not the one it had before it was disabled.
    for (Widget* widget : node()->GetComponentsInChildren<Widget>())
        widget->color = enable ? Color() : disableColor;
}

void BattleSelection::Bind(Binder& binder) {
    READ_FIELDS(binder, disableColor);
}

}  // namespace Ombrisel2
