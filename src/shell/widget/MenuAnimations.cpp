/*
 * Slides, scales and fades a menu's parts into place when it is enabled. `OnEnable` gives the
 * parts pairs of tweens, an enabled one for opening and a disabled one for closing, and
 * `OnDisable` destroys them, so each opening builds them anew from the current `animTime`. Unless
 * the menu has a `slideMenuContent`, a collider over the whole screen holds taps back meanwhile.
 */
#include "shell/widget/MenuAnimations.h"

#include "core/screen/TweenPlayer.h"
#include "core/sound/SEPlayer.h"
#include "engine/input/Collider.h"
#include "engine/layout/Binder.h"
#include "engine/tween/ValueTween.h"

namespace Ombrisel2 {
namespace {

constexpr float bottomSlideStartX = 600;
constexpr float laterAnimTime = 0.25f;
/// A motion is over half-way through the time for which taps are held back.
constexpr float motionShare = 0.5f;
constexpr int aboveEverything = 10000;

}  // namespace

void MenuAnimations::PlaySE() {
    SEPlayer::Play("SE03");
}

void MenuAnimations::Bind(Binder& binder) {
    for (const auto& [field, name] : {std::pair(&topInitialPosY, "topInitialPosY"),
                                      {&centerInitialPosY, "centerInitialPosY"},
                                      {&bottomInitialPosY, "bottomInitialPosY"},
                                      {&leftInitialPosX, "leftInitialPosX"},
                                      {&rightInitialPosX, "rightInitialPosX"}}) {
        binder.Read(*field, name, Bounds::place);
    }
    binder.Read(bgAlpha, "bgAlpha", Bounds::share);
    binder.Read(animTime, "animTime", Bounds::seconds);
    // A menu has only the parts it needs; one that is absent stays null and is passed over in
    // `OnEnable`.
    for (const auto [part, name] : {std::pair(&top, "top"),
                                    {&center, "center"},
                                    {&bottom, "bottom"},
                                    {&left, "left"},
                                    {&right, "right"},
                                    {&bottomSlide, "bottomSlide"},
                                    {&popUp, "popUp"},
                                    {&bg, "bg"},
                                    {&slideMenuContent, "slideMenuContent"}}) {
        binder.BindOptional(*part, name);
    }
}

void MenuAnimations::OnEnable() {
    using enum Tween::Property;
    Slide(top, {0, topInitialPosY});
    Slide(center, {0, centerInitialPosY});
    Slide(bottom, {0, bottomInitialPosY});
    Slide(left, {leftInitialPosX, 0});
    Slide(right, {rightInitialPosX, 0});
    Slide(slideMenuContent, {0, centerInitialPosY});
    AddTweens(slideMenuContent, Alpha, Vec2(0), Vec2(1), animTime);
    AddTweens(popUp, Scale, Vec2(0.5f), Vec2(1), animTime);
    AddTweens(popUp, Alpha, Vec2(0), Vec2(1), animTime);
    // Gets half of the others' time: with an `animTime` of 0.4 the parts move for 0.2 and the
    // background fades for 0.1.
    AddTweens(bg, Alpha, Vec2(0), Vec2(bgAlpha), animTime / 2);
    if (bg) bg->GetOrAddComponent<Collider>();
    if (bottomSlide) {
        const Vec3 start(bottomSlideStartX, bottomSlide->position.y, bottomSlide->position.z);
        // Moves in along x alone, over the whole `animTime`. It is not in `tweens`, so it has no
        // closing motion and `OnDisable` leaves it alone.
        ValueTween::MoveFrom(bottomSlide, start, {.time = animTime, .ease = Ease::OutQuint});
    }
    if (slideMenuContent) return;

    Node* blocker = node()->AddChild();
    blocker->size = screenSize;
    blocker->depth = aboveEverything;
    blocker->AddComponent<Collider>();
    // Lives for the whole `animTime`, twice as long as the paired tweens run.
    DestroyAfter(blocker, animTime);
}

void MenuAnimations::OnDisable() {
    // The time from the layout serves the first opening only; later ones take this one.
    animTime = laterAnimTime;
    // Without this, the next `OnEnable` would add a second set of tweens to the same parts.
    for (Tween* tween : std::exchange(tweens, {})) Destroy(tween);
}

void MenuAnimations::AddTweens(Node* part, Tween::Property key, Vec2 away, Vec2 home, float time) {
    if (!part) return;
    for (const int group : {TweenGroup::Open, TweenGroup::Close}) {
        auto tween = std::make_unique<Tween>();
        tween->tweenGroup = group;
        tween->key = key;
        // The closing tween is the opening one with its ends exchanged, so the part leaves the way
        // it came.
        tween->from = Vec4(group == TweenGroup::Open ? away : home, 0, 0);
        tween->to = Vec4(group == TweenGroup::Open ? home : away, 0, 0);
        tween->time = time * motionShare;
        // The closing tween must not run against the opening one, so it starts disabled.
        tween->SetEnabled(group == TweenGroup::Open);
        tweens.emplace_back(part->AddComponent(std::move(tween)));
    }
}

void MenuAnimations::Slide(Node* part, Vec2 start) {
    // `start` is a position, while the tween works on an offset from the resting place: a part
    // resting at (0, -300) with a start of (0, -800) goes from an offset of (0, -500) to 0. A part
    // that rests away from 0 on the other axis moves along that one too.
    if (part) AddTweens(part, Tween::Property::Offset, start - Vec2(part->position), Vec2(0), animTime);
}

}  // namespace Ombrisel2
