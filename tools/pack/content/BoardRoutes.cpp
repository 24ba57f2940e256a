#include "pack/content/BoardRoutes.h"

#include <algorithm>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "pack/Command.h"

namespace Ombrisel2::Pack {
namespace {

/// The ground that a leader can cross, by the parameter of its panels.
constexpr std::array terrainNames = {"no terrain", "forest", "magma", "water", "mountains"};

/// The two diagonals on offer, by heading.
constexpr Spot steps[4][2] = {
    {{.y = -1, .x = -1}, {.y = -1, .x = 1}},
    {{.y = 1, .x = -1}, {.y = 1, .x = 1}},
    {{.y = -1, .x = -1}, {.y = 1, .x = -1}},
    {{.y = -1, .x = 1}, {.y = 1, .x = 1}},
};

Spot operator+(Spot spot, Spot step) {
    return {.y = spot.y + step.y, .x = spot.x + step.x};
}

/// One player's view of a board: all that decides which moves are open.
struct Run {
    /// The cells on which one move from `from` can end.
    std::vector<Spot> Moves(Spot from) const {
        const Placement& here = *board.At(from, level);
        if (here.Effect() == PanelEffect::Goal) return {};
        if (here.Effect() == PanelEffect::Warp) return {CarriedOnto(*board.Find(here.warpTarget))};

        std::vector<Spot> moves;
        for (const Spot step : steps[static_cast<int>(board.heading)]) {
            if (CanEnter(from + step)) moves.push_back(Slide(from + step, step));
        }
        return moves;
    }

    /// Every cell on which the piece can come to stand, by way of the cells that `allowed` lets it use.
    template <typename Filter>
    std::set<Spot> Reach(Spot from, Filter allowed) const {
        std::set<Spot> reached{from};
        for (std::vector<Spot> open{from}; !open.empty();) {
            const Spot spot = open.back();
            open.pop_back();
            for (const Spot next : Moves(spot)) {
                if (allowed(next) && reached.insert(next).second) open.push_back(next);
            }
        }
        return reached;
    }

    std::set<Spot> Reach(Spot from) const {
        return Reach(from, [](Spot) { return true; });
    }

    bool HoldsGoal(const std::set<Spot>& spots) const {
        return std::ranges::any_of(spots, [&](Spot spot) { return Is(spot, PanelEffect::Goal); });
    }

    bool Is(Spot spot, PanelEffect effect) const {
        const Placement* placement = board.At(spot, level);
        return placement && placement->Effect() == effect;
    }

    bool IsClosedSeal(Spot spot) const {
        return Is(spot, PanelEffect::Seal) && clears < board.At(spot, level)->openCondition;
    }

    bool CanEnter(Spot spot) const {
        const Placement* placement = board.At(spot, level);
        if (!placement || IsClosedSeal(spot)) return false;
        return !Is(spot, PanelEffect::NoMove) || (terrain > 0 && placement->panels[0].parameter == terrain);
    }

    /// Terrain stops a slide whoever leads.
    Spot Slide(Spot spot, Spot step) const {
        while (Is(spot, PanelEffect::ForceMove) && board.At(spot + step, level) &&
               !Is(spot + step, PanelEffect::NoMove)) {
            spot = CarriedOnto(spot + step);
        }
        return spot;
    }

    /// Slides and warps neither reveal a cell nor respect a seal, so they must meet neither.
    Spot CarriedOnto(Spot spot) const {
        if (board.SymbolAt(spot).hidden || IsClosedSeal(spot)) Fail(spot, "is entered by a slide or a warp");
        return spot;
    }

    [[noreturn]] void Fail(Spot spot, std::string_view fault) const {
        throw SourceError(board.file, board.LineOf(spot),
                          fmt::format("'{}' in column {} {} (level {}, {} clears, a leader who crosses {})",
                                      board.cells.at(spot), spot.x - board.origin.x + 1, fault, level, clears,
                                      terrainNames.at(terrain)));
    }

    const Board& board;
    int level;
    int clears;
    int terrain;
};

/// A run for each kind of ground on the board, for none, and for each count of clears at which a seal opens.
std::vector<Run> RunsAt(const Board& board, int level) {
    std::set<int> clearCounts{0};
    std::set<int> terrains{0};
    for (const auto& [spot, symbol] : board.cells) {
        const Placement& placement = *board.At(spot, level);
        if (placement.Effect() == PanelEffect::Seal) clearCounts.insert(placement.openCondition);
        if (placement.Effect() == PanelEffect::NoMove) terrains.insert(placement.panels[0].parameter);
    }
    std::vector<Run> runs;
    for (const int clears : clearCounts) {
        for (const int terrain : terrains) runs.push_back({board, level, clears, terrain});
    }
    return runs;
}

/// Blames the trapped cell with the fewest cells ahead of it, which is the dead end itself.
void ProveWayOn(const Run& run, const std::set<Spot>& standing) {
    const auto inSight = [&](Spot spot) { return !run.board.SymbolAt(spot).hidden; };
    std::set<std::pair<size_t, Spot>> trapped;
    for (const Spot spot : standing) {
        const std::set<Spot> ahead = run.Reach(spot, inSight);
        if (!run.HoldsGoal(ahead)) trapped.emplace(ahead.size(), spot);
    }
    if (!trapped.empty()) run.Fail(trapped.begin()->second, "has no way on to the goal");
}

void ProveUnavoidable(const Run& run) {
    for (const auto& [spot, symbol] : run.board.cells) {
        if (!run.board.SymbolAt(spot).onEveryRoad) continue;
        const Spot avoided = spot;
        if (run.HoldsGoal(run.Reach(run.board.start, [&](Spot next) { return next != avoided; }))) {
            run.Fail(spot, "can be avoided");
        }
    }
}

void ProveLevel(const Board& board, int level) {
    const std::vector<Run> runs = RunsAt(board, level);
    std::set<Spot> reachedBySomeone;
    for (const Run& run : runs) reachedBySomeone.merge(run.Reach(board.start));

    for (const Run& run : runs) {
        // A checkpoint that one leader has won is a start for all the others.
        std::set<Spot> standing = run.Reach(board.start);
        for (const Spot spot : reachedBySomeone) {
            if (run.Is(spot, PanelEffect::CheckPoint)) standing.merge(run.Reach(spot));
        }
        ProveWayOn(run, standing);
        ProveUnavoidable(run);
    }

    for (const auto& [spot, symbol] : board.cells) {
        if (runs[0].Is(spot, PanelEffect::Treasure) && !reachedBySomeone.contains(spot)) {
            throw SourceError(board.file, board.LineOf(spot),
                              fmt::format("nobody can reach the chest '{}' in column {} at level {}", symbol,
                                          spot.x - board.origin.x + 1, level));
        }
    }
}

}  // namespace

void ProveRoutes(const Board& board) {
    for (int level = 1; level <= Board::levelCount; ++level) ProveLevel(board, level);
}

}  // namespace Ombrisel2::Pack
