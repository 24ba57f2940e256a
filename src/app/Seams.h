#pragma once

namespace Ombrisel2 {

/// Gives the lower rooms what they need of the higher ones.
void WireSeams();

}  // namespace Ombrisel2
