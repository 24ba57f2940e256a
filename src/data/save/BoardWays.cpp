/*
 * Decides which diagonal steps a piece may take. A direction becomes a neighbouring cell, the
 * heading filters it, and the panel there, looked up through the caller's function, must admit the
 * leader's ability. HasWayOn puts the same question to each of the four diagonals, so it can't
 * disagree with IsOpen.
 */
#include "data/save/BoardWays.h"

#include <algorithm>

namespace Ombrisel2::BoardWays {

using enum SugorokuData::Direction;

MapCell Neighbour(MapCell cell, Direction direction) {
    switch (direction) {
        case TopLeft: return {cell.x - 1, cell.y - 1};
        case TopRight: return {cell.x + 1, cell.y - 1};
        case BottomLeft: return {cell.x - 1, cell.y + 1};
        case BottomRight: return {cell.x + 1, cell.y + 1};
        default: return cell;
    }
}

bool IsOffered(QuestMaster::Direction heading, Direction direction) {
    // The step from the origin serves as an offset: TopLeft is (-1, -1), so Up and Left offer it.
    // No direction gives (0, 0), which no heading offers.
    const MapCell step = Neighbour({}, direction);
    switch (heading) {
        case QuestMaster::Direction::Up: return step.y < 0;
        case QuestMaster::Direction::Down: return step.y > 0;
        case QuestMaster::Direction::Left: return step.x < 0;
        case QuestMaster::Direction::Right: return step.x > 0;
    }
    return false;
}

bool CanEnter(const SugorokuPanelMaster* panel, CharacterMaster::AbilityType leaderAbility) {
    return panel && panel->CanBeEntered(leaderAbility);
}

bool IsOpen(QuestMaster::Direction heading, MapCell cell, Direction direction, const PanelAt& panelAt,
            CharacterMaster::AbilityType leaderAbility) {
    // The heading is tested first, so panelAt is called only for offered ways.
    return IsOffered(heading, direction) && CanEnter(panelAt(Neighbour(cell, direction)), leaderAbility);
}

bool HasWayOn(QuestMaster::Direction heading, MapCell cell, const PanelAt& panelAt,
              CharacterMaster::AbilityType leaderAbility) {
    return std::ranges::any_of(diagonals, [&](Direction direction) {
        return IsOpen(heading, cell, direction, panelAt, leaderAbility);
    });
}

}  // namespace Ombrisel2::BoardWays
