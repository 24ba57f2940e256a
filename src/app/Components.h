#pragma once

namespace Ombrisel2 {

/// Lets templates use the components of every room.
void RegisterComponents();

}  // namespace Ombrisel2
