#pragma once

#include "core/screen/GameBehaviour.h"
#include "engine/render/Camera.h"

namespace Ombrisel2 {

/// Makes the camera of its node known as the scene's.
class MainCamera : public GameBehaviour<MainCamera> {
public:
    Camera* camera() const { return &node()->Require<Camera>(); }
};

}  // namespace Ombrisel2
