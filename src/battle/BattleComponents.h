#pragma once

namespace Ombrisel2 {

/// Lets templates use this room's components.
void RegisterBattleComponents();

}  // namespace Ombrisel2
