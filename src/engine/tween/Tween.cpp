#include "engine/tween/Tween.h"

namespace Ombrisel2 {
void Tween::Play(bool) {}
void Tween::ResetToBeginning() {}
void Tween::Bind(Binder&) {}
void Tween::OnEnable() {}
void Tween::Animate() {}
}  // namespace Ombrisel2
