#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// Runs its node's sprite round and round through the pictures named prefix + "0", prefix + "1"...
class SpriteFrames : public Component {
public:
    float framesPerSecond = 10;

    void SetPrefix(const std::string& prefix);

    void Bind(Binder& binder) override;
    void Animate() override;

private:
    std::vector<const SpriteInfo*> frames;
    float elapsed = 0;
};

}  // namespace Ombrisel2
