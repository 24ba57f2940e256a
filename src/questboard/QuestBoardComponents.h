#pragma once

namespace Ombrisel2 {

/// Lets templates use the components of this room.
void RegisterQuestBoardComponents();

}  // namespace Ombrisel2
