#pragma once

#include "core/input/Flick.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {

class SugorokuMap;

/// The rules of where the piece may go.
namespace Route {

using Direction = SugorokuData::Direction;

/// Whether a diagonal lies in a quest's general direction.
bool IsOffered(QuestMaster::Direction heading, Direction direction);
/// The offered diagonal that a swipe runs along, either way; `None` for a straight one.
Direction OfSwipe(QuestMaster::Direction heading, Flick::DirDigit swipe);
/// Whether there is a panel, and it is open ground or ground that the ability crosses.
bool CanEnter(const SugorokuPanelMaster* panel, CharacterMaster::AbilityType leaderAbility);
/// The clears of this quest level that a seal still asks for, 0 once it is open; nothing for any other cell.
std::optional<int> SealClearsLeft(const SugorokuMap& map, MapCell cell);

}  // namespace Route
}  // namespace Ombrisel2
