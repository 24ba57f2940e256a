/*
 * Simulates and draws a burst, a steady stream or both. OnEnable starts the effect over, Animate
 * moves and ages the live particles, drops the dead and has Emit add those that have come due, and
 * Draw works out opacity, angle and size from each particle's age. Bind's ranges bound the numbers
 * that the other methods divide by and multiply.
 */
#include "engine/anim/Particles.h"

#include <algorithm>

#include "engine/base/RunStatic.h"
#include "engine/base/Time.h"
#include "engine/layout/Binder.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteAtlas.h"

namespace Ombrisel2 {
namespace {

/// Seeds of their own, so that decoration never changes what the rules draw.
RunStatic<int> nextSeed;

/// The share of its life in which a particle of a steady stream fades in.
constexpr float fadeIn = 0.1f;

}  // namespace

void Particles::Bind(Binder& binder) {
    READ_FIELDS(binder, image, color, additive, align, trail);
    // At most count + rate * life live at once: a few thousand quads.
    binder.Read(count, "count", Range{0, 200});
    binder.Read(rate, "rate", Range{0, 200});
    // The least life is above 0 because Draw divides the age by it.
    binder.Read(life, "life", Range{0.01f, 20});
    binder.Read(duration, "duration", Bounds::seconds);
    binder.Read(delay, "delay", Bounds::seconds);
    binder.Read(speed, "speed", Bounds::place);
    binder.Read(size, "size", Range{0, 16}, Short::OneForAll);
    binder.Read(area, "area", Bounds::length);
    binder.Read(direction, "direction", Bounds::degrees);
    binder.Read(spread, "spread", Range{0, 360});
    binder.Read(gravity, "gravity", Range{-4096, 4096});
    binder.Read(drag, "drag", Range{0, 60});
    binder.Read(spin, "spin", Range{-3600, 3600});
    binder.Read(fade, "fade", Bounds::share);
    if (!binder.element.Take("image")) binder.Fail("<Particles> needs an 'image'");
}

void Particles::OnEnable() {
    random = RandomGenerator(++*nextSeed);
    particles.clear();
    elapsed = 0;
    emitted = 0;
}

void Particles::Animate() {
    const float delta = Time::Delta();
    for (Particle& particle : particles) {
        particle.velocity.y -= gravity * delta;
        // Held at 0 because a strong drag in a long frame would turn the particle round: drag 60
        // and delta 0.05 give 1 - 3 = -2.
        particle.velocity *= std::max(1 - drag * delta, 0.0f);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    // Dropping comes before Emit, so a new particle is first drawn at age 0, and the share of life
    // in Draw stays below 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    elapsed += delta;
    if (elapsed < delay) return;
    const float emitting = duration > 0 ? std::min(elapsed - delay, duration) : elapsed - delay;
    // The total due since OnEnable, not this frame's part, so fractions carry over. With count 5,
    // rate 20 and 0.26 seconds it is 5 + 5 = 10; if 9 are out, one more follows. A duration of 0
    // never ends the stream.
    const int due = count + static_cast<int>(emitting * rate);
    if (due > emitted) Emit(due - std::exchange(emitted, due));
}

void Particles::Emit(int number) {
    const Vec2 birthplace = trail ? node()->WorldPosition() : Vec2(0);
    const auto within = [&](float width) { return random.Range(-width / 2, width / 2); };
    for (int i = 0; i < number; ++i) {
        const float heading = Radians(direction + within(spread));
        // `age` is left out and so starts at 0. The spin falls between -spin and spin, and without
        // spin the picture starts unturned.
        particles.push_back(
            {.position = {within(area.x), within(area.y)},
             .velocity = Vec2(std::cos(heading), std::sin(heading)) * random.Range(speed.x, speed.y),
             .birthplace = birthplace,
             .angle = spin != 0 ? within(360) : 0,
             .spin = within(2 * spin),
             .life = random.Range(life.x, life.y)});
    }
}

void Particles::Draw(Canvas& canvas) {
    if (!image) return;
    // With a trail, the world birthplace is brought back into the node's present space, so
    // particles stay behind when the node moves. Otherwise both terms are neutral and they move
    // with it.
    const Affine toLocal = trail ? canvas.Transform().Inverse() : Affine();
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.life;
        // With fade 0.4, a share of 0.8 gives 0.2 / 0.4 = 0.5. A pure burst has no fade-in and
        // starts at full strength.
        const float alpha =
            std::min({1.0f, (1 - share) / std::max(fade, 0.001f), rate > 0 ? share / fadeIn : 1});
        const float angle =
            align ? std::atan2(particle.velocity.y, particle.velocity.x) / Radians(1) : particle.angle;
        const Affine place = Affine::From(toLocal * particle.birthplace + particle.position, angle,
                                          Vec2(glm::mix(size.x, size.y, share)));
        canvas.DrawSprite(*image, image->frame, image->frame, color.WithAlpha(color.a * alpha), additive,
                          place);
    }
}

}  // namespace Ombrisel2
