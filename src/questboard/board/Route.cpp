/*
 * Turns a swipe into one of the diagonals offered for the quest's heading, and works out how many
 * clears a sealed cell still needs from its row and the quest level's saved count.
 */
#include "questboard/board/Route.h"

#include "questboard/board/SugorokuMap.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2::Route {

using enum SugorokuData::Direction;

Direction OfSwipe(QuestMaster::Direction heading, Flick::DirDigit swipe) {
    const auto either = [heading](Direction one, Direction other) {
        if (IsOffered(heading, one)) return one;
        return IsOffered(heading, other) ? other : None;
    };
    switch (swipe) {
        case Flick::DirDigit::RightUp:
        case Flick::DirDigit::LeftDown: return either(TopRight, BottomLeft);
        case Flick::DirDigit::LeftUp:
        case Flick::DirDigit::RightDown: return either(TopLeft, BottomRight);
        default: return None;
    }
}

std::optional<int> SealClearsLeft(const SugorokuMap& map, MapCell cell) {
    const SugorokuMaster* row = map.GetSugorokuMaster(cell.x, cell.y);
    // MakePanel stores a cell's row and panel together, so the null test on the row also covers
    // the panel.
    if (!row || row->openCondition <= 0 || map.GetPanelMaster(cell.x, cell.y)->effect != PanelEffect::Seal) {
        return std::nullopt;
    }
    // An openCondition of 3 with one clear gives 2; with five clears, the -2 is raised to 0,
    // meaning open.
    return std::max(row->openCondition - QuestDataList::GetCurrentData().clearCount, 0);
}

}  // namespace Ombrisel2::Route
