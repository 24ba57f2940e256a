#pragma once

#include "engine/base/Random.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// Gives its node's sprite one of five numbered pictures, at random.
class SugorokuRandomGround : public Component {
public:
    void Bind(Binder& binder) override { READ_FIELDS(binder, baseSpriteName); }
    void Awake() override {
        if (auto* sprite = node()->GetComponent<Sprite>()) {
            sprite->SetImage(baseSpriteName + std::to_string(Random::Range(0, variantCount)));
        }
    }

private:
    static constexpr int variantCount = 5;

    std::string baseSpriteName;
};

}  // namespace Ombrisel2
