#pragma once

#include "core/input/Flick.h"
#include "data/global/GlobalData.h"
#include "data/save/BoardWays.h"

namespace Ombrisel2 {

class SugorokuMap;

/// The rules of where the piece may go.
namespace Route {

using Direction = SugorokuData::Direction;

using BoardWays::CanEnter;
using BoardWays::IsOffered;

/// The offered diagonal that a swipe runs along, either way; `None` for a straight one.
Direction OfSwipe(QuestMaster::Direction heading, Flick::DirDigit swipe);
/// The clears of this quest level that a seal still asks for, 0 once it is open; nothing for any other cell.
std::optional<int> SealClearsLeft(const SugorokuMap& map, MapCell cell);

}  // namespace Route
}  // namespace Ombrisel2
