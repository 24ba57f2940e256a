#include "core/input/PressFF.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace Ombrisel2 {
namespace {

constexpr float timeScale = 3;
constexpr float pressSec = 0.2f;

}  // namespace

void PressFF::SetPause(bool pause) {
    Time::SetScale(1);
    if (!instance()) return;
    instance()->playTimeScale = false;
    instance()->pause = pause;
}

float PressFF::CurrentSpeed() {
    return instance() && instance()->playTimeScale ? timeScale : 1;
}

void PressFF::Update() {
    if (pause) return;
    pressTime = Input::IsHeld() ? pressTime + Time::Delta() : 0;
    SetFast(pressTime >= pressSec);
}

// Otherwise a scene that is left under the finger would leave the next one running fast.
void PressFF::OnDestroy() {
    SetFast(false);
    GameBehaviour::OnDestroy();
}

void PressFF::SetFast(bool fast) {
    if (std::exchange(playTimeScale, fast) != fast) Time::SetScale(fast ? timeScale : 1);
}

}  // namespace Ombrisel2
