#pragma once

#include <array>
#include <functional>

#include "data/master/CharacterMaster.h"
#include "data/master/QuestMapMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/SugorokuPanelMaster.h"
#include "data/save/SugorokuData.h"

namespace Ombrisel2 {

/// The ways that a run's piece may take from its cell. The board offers them before each move, and a save
/// whose run would be left with none is ended by the same rule.
namespace BoardWays {

using Direction = SugorokuData::Direction;
/// The panel of a cell, as the run draws it; null for none, and outside the grid.
using PanelAt = std::function<const SugorokuPanelMaster*(MapCell)>;

inline constexpr std::array<Direction, 4> diagonals{Direction::TopLeft, Direction::TopRight,
                                                    Direction::BottomLeft, Direction::BottomRight};

/// The cell one step from `cell`; with no direction, that cell itself.
MapCell Neighbour(MapCell cell, Direction direction);
/// Whether a diagonal lies in a quest's general direction.
bool IsOffered(QuestMaster::Direction heading, Direction direction);
/// Whether there is a panel, and it is open ground or ground that the ability crosses.
bool CanEnter(const SugorokuPanelMaster* panel, CharacterMaster::AbilityType leaderAbility);
/// Whether the board offers `direction` from `cell`: it lies in the heading, onto ground that can be entered.
/// A seal still offers its way, and refuses it only once it is chosen.
bool IsOpen(QuestMaster::Direction heading, MapCell cell, Direction direction, const PanelAt& panelAt,
            CharacterMaster::AbilityType leaderAbility);
/// Whether any way is open from `cell`.
bool HasWayOn(QuestMaster::Direction heading, MapCell cell, const PanelAt& panelAt,
              CharacterMaster::AbilityType leaderAbility);

}  // namespace BoardWays
}  // namespace Ombrisel2
