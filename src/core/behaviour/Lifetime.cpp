/*
 * Small components that act on nodes without being called from outside: one adds a child, one
 * destroys its node, and two switch nodes on or off. Each gets its settings in Bind and then works
 * from Start, Update or OnEnable, and they share no state.
 */
#include "core/behaviour/Lifetime.h"

#include "engine/anim/Particles.h"
#include "engine/anim/SpriteAnim.h"
#include "engine/base/Time.h"
#include "engine/layout/Templates.h"

namespace Ombrisel2 {

void AddPrefab::Bind(Binder& binder) {
    READ_FIELDS(binder, pref);
}

Routine AddPrefab::Start() {
    Instantiate(pref.path, node());
    return {};
}

void AutoDestroy::Bind(Binder& binder) {
    binder.Read(destroyType, "destroyType", {"AnimationDisabled", "ParticleDisabled", "Timer"});
    binder.Read(time, "time", Bounds::seconds);
}

void AutoDestroy::Update() {
    if (destroyType == DestroyType::Timer) {
        time -= Time::Delta();
        if (time < 0) Destroy(node());
    } else if (destroyType == DestroyType::AnimationDisabled) {
        const auto* animation = node()->GetComponent<SpriteAnim>();
        if (!animation || !animation->IsPlaying()) Destroy(node());
    }
}

void EffectTimer::Bind(Binder& binder) {
    binder.Read(LifeTimeSec, "LifeTimeSec", Bounds::seconds);
    READ_FIELDS(binder, Emit);
}

Routine EffectTimer::Start() {
    // The deadline is fixed once on the real clock, so slow frames do not add up to a longer wait.
    const double deadline = Time::RealNow() + LifeTimeSec;
    while (Time::RealNow() < deadline) co_yield NextFrame;
    if (node()->GetComponent<Particles>()) node()->SetActive(Emit);
}

void RandomSelecter::Bind(Binder& binder) {
    BIND_FIELDS(binder, obj);
}

void RandomSelecter::OnEnable() {
    const int chosen = Random::Range(0, static_cast<int>(obj.size()));
    // Going through the whole list also hides the previous choice: of three objects with 1 chosen,
    // 0 and 2 go off.
    for (int i = 0; i < std::ssize(obj); ++i) {
        if (obj[i]) obj[i]->SetActive(i == chosen);
    }
}

}  // namespace Ombrisel2
