#pragma once

namespace Ombrisel2 {

/// Lets templates use this room's components.
void RegisterFlowComponents();

}  // namespace Ombrisel2
