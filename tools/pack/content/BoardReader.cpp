/*
 * Reads a quest board's file: legend lines first, then a line that opens the grid, then the
 * drawing itself. ReadBoard adds the head to its legend, places the rows on the map and sorts the
 * drawn characters into cells with a resolved symbol and blanks that stay free of scenery. When
 * all cells are in place it finds the start, and then checks the others against it. The first
 * mistake ends the reading with an error that names a line of the file.
 */
#include "pack/content/BoardReader.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "pack/Command.h"

namespace Ombrisel2::Pack {
namespace {

// Needs the board's file, grid line and origin to be set already. The spot may lie off the map,
// since its line is found by arithmetic alone.
[[noreturn]] void Fail(const Board& board, Spot spot, std::string_view message) {
    throw SourceError(board.file, board.LineOf(spot), message);
}

/// Adds the lines above the grid to the legend, and returns the line that opens the grid.
LegendLine ReadHead(const std::filesystem::path& file, std::string_view text, BoardLegend& legend) {
    for (LegendLine& line : ReadBoardLines(file, text)) {
        if (line.words.empty()) continue;
        // Stops here, so that the rows of the drawing are not taken for legend lines.
        if (line.words[0] == "grid") return line;
        legend.Add(std::move(line));
    }
    throw SourceError(file, 1, "the board has no grid");
}

// Goes back to the raw text, because lines cut into words have lost the spaces that place the
// symbols.
std::vector<std::string> RowsBelow(std::string_view text, int line) {
    std::vector<std::string> rows;
    std::istringstream stream{std::string(text)};
    for (std::string row; std::getline(stream, row);) {
        if (--line < 0) rows.push_back(row);
    }
    return rows;
}

/// Where `grid X Y` puts the drawing; a bare `grid` centres it.
Spot Origin(const LegendLine& line, const std::vector<std::string>& rows) {
    if (line.words.size() == 3) {
        // The file gives X before Y, while a Spot holds y first.
        return {.y = ReadBoardNumber(line, line.words[2]), .x = ReadBoardNumber(line, line.words[1])};
    }
    if (line.words.size() != 1) line.place.Fail("expected grid or grid X Y");
    int width = 0;
    for (const std::string& row : rows) width = std::max(width, static_cast<int>(row.size()));
    // A drawing of 20 rows, the widest with 24 characters, starts at y = 5 and x = 3. Spaces at
    // the end of a row count towards its width.
    return {.y = (Board::size - static_cast<int>(rows.size())) / 2, .x = (Board::size - width) / 2};
}

std::map<Spot, char> Drawing(const Board& board, const std::vector<std::string>& rows) {
    std::map<Spot, char> drawing;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            // Skipped before the bounds are checked, so spaces may run past the edge of the map.
            if (rows[y][x] == ' ') continue;
            const Spot spot{.y = board.origin.y + y, .x = board.origin.x + x};
            if (std::min(spot.x, spot.y) < 0 || std::max(spot.x, spot.y) >= Board::size) {
                Fail(board, spot, "the grid runs off the map");
            }
            drawing[spot] = rows[y][x];
        }
    }
    return drawing;
}

Spot FindStart(const Board& board) {
    std::optional<Spot> start;
    for (const auto& [spot, symbol] : board.cells) {
        // Level 1 is enough, since CheckLevels refuses a start that changes with the level. A
        // symbol that is absent at level 1 counts as scenery here.
        if (board.At(spot, 1)->Effect() != PanelEffect::Start) continue;
        if (start) Fail(board, spot, "the board has a second start");
        start = spot;
    }
    if (!start) Fail(board, board.origin, "the board has no start");
    return *start;
}

/// The game finds a warp's exit by its row of the layout, which only one cell may use, at every level.
void CheckWarpTarget(const Board& board, Spot warp, char target) {
    const auto drawn = std::ranges::count(board.cells, target, [](const auto& cell) { return cell.second; });
    if (drawn != 1) Fail(board, warp, fmt::format("the warp needs exactly one '{}' to lead to", target));
    const Spot exit = *board.Find(target);
    for (int level = 2; level <= Board::levelCount; ++level) {
        // Compares through At, which also notices an exit that turns into scenery through from= or
        // only=.
        if (*board.At(exit, level) != *board.At(exit, 1)) {
            Fail(board, exit, "a warp's exit cannot change with the level");
        }
    }
}

void CheckCells(const Board& board) {
    for (const auto& [spot, symbol] : board.cells) {
        // Cells must lie on the start's colour of a chequerboard: with the start at (5, 5), (6, 6)
        // and (5, 7) pass and (5, 6) fails.
        if ((spot.x + spot.y + board.start.x + board.start.y) % 2 != 0) {
            Fail(board, spot, fmt::format("'{}' is not on the diagonals of the start", symbol));
        }
        // Goes through all levels of the symbol, so a warp that appears only at a later level is
        // checked too.
        for (const Placement& placement : board.symbols.at(symbol).byLevel) {
            if (placement.Effect() == PanelEffect::Warp) CheckWarpTarget(board, spot, placement.warpTarget);
        }
    }
}

}  // namespace

// The legend is taken by value, so the lines that a board adds or replaces do not reach the
// caller's copy.
Board ReadBoard(const std::filesystem::path& file, std::string_view text, BoardLegend legend,
                const BoardQuest& quest, const BoardCatalogue& catalogue) {
    // Comes first because it fills the legend, and the place of the line it returns tells where
    // the rows begin.
    const LegendLine gridLine = ReadHead(file, text, legend);
    const std::vector<std::string> rows = RowsBelow(text, gridLine.place.line);
    Board board{.id = quest.id,
                .heading = quest.heading,
                .file = file,
                .gridLine = gridLine.place.line + 1,
                .origin = Origin(gridLine, rows)};

    // Has to pass before Label or Resolve is called, which both expect the symbol to be there.
    const auto require = [&](Spot spot, char symbol) {
        if (!legend.Has(symbol)) Fail(board, spot, fmt::format("'{}' is not in the legend", symbol));
    };
    // Required even if the grid never draws it, because Board::At falls back on it at levels where
    // a symbol is absent.
    require(board.origin, Board::scenerySymbol);
    // A cell whose symbol names no theme takes its chapter's, which must be there as much as one that is
    // named: the first cell of each symbol is where the board names it.
    const auto resolve = [&](char symbol, Spot spot) {
        const Board::Symbol resolved = legend.Resolve(symbol, quest, catalogue);
        if (resolved.theme == quest.Chapter()) {
            catalogue.references.Require({board.file, board.LineOf(spot)}, "panelthememaster",
                                         std::to_string(resolved.theme));
        }
        return resolved;
    };
    board.symbols[Board::scenerySymbol] = resolve(Board::scenerySymbol, board.origin);

    for (const auto& [spot, symbol] : Drawing(board, rows)) {
        if (symbol == Board::gapSymbol) {
            // A gap needs no entry in the legend and makes no cell; the 0 means that it has no
            // label.
            board.blanks[spot] = 0;
            continue;
        }
        require(spot, symbol);
        if (const std::optional<int> label = legend.Label(symbol, catalogue)) {
            board.blanks[spot] = *label;
            continue;
        }
        // Each symbol is resolved once and shared by its cells. The drawing is sorted in reading
        // order, so the spot passed on is the symbol's first.
        if (!board.symbols.contains(symbol)) board.symbols[symbol] = resolve(symbol, spot);
        board.cells[spot] = symbol;
    }
    // Both steps need the complete set of cells, and CheckCells measures from the start found
    // here.
    board.start = FindStart(board);
    CheckCells(board);
    return board;
}

}  // namespace Ombrisel2::Pack
