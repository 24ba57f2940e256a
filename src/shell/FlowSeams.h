#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace Ombrisel2 {

enum class MenuType {
    None = -1,
    Edit,
    Equip,
    Items,
    ExchangeCrystal,
    Options,
    Etc,
    Achievement,
    Extras,
    Max
};

/// The game flow's routines that the rooms below it run. The application fills it in.
struct FlowSeams {
    /// What the menu scene does when it opens or a quest ends: the maps, or the quest in play.
    std::function<Routine()> mapSelect;
    std::function<Routine()> resumeQuest;
    /// The sequence of one entry of the main menu.
    std::function<Routine(MenuType)> menuFlow;
    /// Fades out of the quest in play and back to the maps.
    std::function<Routine()> gotoMapSelect;
    /// The troop editor for one troop, from the pre-battle screen.
    std::function<Routine(int characterId, int troopIndex)> editTroop;
    /// Gives the prize of the panel under the piece, or with 0 the goal's reward.
    std::function<Routine(int itemId)> getItem;
    std::function<Routine()> getCrown;
    /// Moves the piece to its cell's warp target; unless forced, only from a warp panel.
    std::function<Routine(bool force)> warp;
};

inline FlowSeams flowSeams;

}  // namespace Ombrisel2
