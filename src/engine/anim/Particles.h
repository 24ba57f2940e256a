#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace Ombrisel2 {

struct SpriteInfo;

/// Throws small pictures from its node, anew each time that it becomes live. assets/README.md explains
/// the attributes.
class Particles : public Component {
public:
    Color color;

    void Bind(Binder& binder) override;
    void OnEnable() override;
    void Animate() override;
    void Draw(Canvas& canvas) override;

private:
    struct Particle {
        Vec2 position, velocity;
        /// Where the node was in the world at its birth.
        Vec2 birthplace;
        float angle, spin, age, life;
    };

    void Emit(int number);

    const SpriteInfo* image = nullptr;
    int count = 0;
    float rate = 0, duration = 0, delay = 0;
    Vec2 life{1}, speed{0}, size{1}, area{0};
    float direction = 90, spread = 360, gravity = 0, drag = 0, spin = 0, fade = 0.4f;
    bool additive = false, align = false, trail = false;

    std::vector<Particle> particles;
    RandomGenerator random;
    float elapsed = 0;
    int emitted = 0;
};

}  // namespace Ombrisel2
