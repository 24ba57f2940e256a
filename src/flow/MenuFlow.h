#pragma once

#include "engine/routine/Routine.h"
#include "shell/FlowSeams.h"

namespace Ombrisel2::GameFlow {

/// Runs the sequence of one entry of the main menu.
Routine MenuFlow(MenuType menuType);

/// The equipment catalogue, from which the player may set out on a piece's quest.
Routine EquipListSequence();
Routine CrystalSequence();
Routine AchievementSequence();
Routine ExtraSequence();
Routine EtcSequence();

}  // namespace Ombrisel2::GameFlow
