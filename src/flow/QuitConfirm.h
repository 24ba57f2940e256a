#pragma once

#include "engine/scene/Node.h"

namespace Ombrisel2::GameFlow {

/// Asks whether to quit, and on Yes saves and quits. The title, which has no layers, gives a parent for the
/// box.
Routine QuitConfirm(Handle<Node> parent = nullptr);

}  // namespace Ombrisel2::GameFlow
