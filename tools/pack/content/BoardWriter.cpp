/*
 * Turns a finished Board into the two CSV texts that describe it to the game. QuestMapCsv gives
 * each spot of the square grid a name and a colour; BoardLayoutCsv gives the names their panels,
 * scenes and enemies, level by level. RowName ties the two together: drawn cells, layout rows and
 * warp targets take their names from it, so that the map points to rows that exist. The functions
 * only read the board and can run in either order.
 */
#include "pack/content/BoardWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Ombrisel2::Pack {
namespace {

/// A map names a cell's theme by a colour. The first one means that there is no cell.
constexpr std::array themeColours = {"#ffffff", "#93c47d", "#3d85c6", "#76a5af", "#f9cb9c", "#b4a7d6",
                                     "#f1c232", "#ea9999", "#ffff00", "#d9d9d9", "#cfe2f3", "#d9d2e9",
                                     "#000000", "#8e7cc3", "#d9ead3", "#a2c4c9"};

constexpr int sceneryDepth = 2;
constexpr int playsOfAScene = 1;
constexpr const char* absentCellName = "N";
constexpr const char* noRow = "None";

/// The game knows the start and obstacles by their names; any other name is free.
std::string RowName(const Board& board, char symbol) {
    if (symbol == board.cells.at(board.start)) return "A";
    if (symbol == Board::scenerySymbol) return "F";
    // The character's code makes the name: 'a' is 97 and becomes P97. The cast through unsigned
    // char keeps codes above 127 from turning negative.
    return fmt::format("P{}", static_cast<int>(static_cast<unsigned char>(symbol)));
}

std::string DrawnCell(const Board& board, char drawn) {
    const Board::Symbol& symbol = board.symbols.at(drawn);
    std::string text = RowName(board, drawn);
    // A symbol on level 2 alone gets |2, one that starts at level 2 and goes on gets |2-, and a
    // span from level 1 adds nothing. A hidden 'a' on level 2 alone, with theme 1, reads
    // P97|2|?=#93c47d.
    if (symbol.firstLevel == symbol.lastLevel) {
        text += fmt::format("|{}", symbol.firstLevel);
    } else if (symbol.firstLevel > 1) {
        text += fmt::format("|{}-", symbol.firstLevel);
    }
    if (symbol.hidden) text += "|?";
    return fmt::format("{}={}", text, themeColours.at(symbol.theme));
}

/// A fixed toss of a coin for each spot of each board.
bool Toss(const Board& board, Spot spot) {
    // With a size of 30, the spot y 2, x 3 on board 1 has the number 963. The product is unsigned,
    // so it wraps around where a signed one would overflow.
    uint32_t mixed =
        static_cast<uint32_t>((board.id * Board::size + spot.y) * Board::size + spot.x) * 2654435761u;
    mixed = (mixed ^ (mixed >> 15)) * 2246822519u;
    return (mixed >> 31) != 0;
}

/// Scenery lines the drawing, and half of one more ring frays the edge of the land.
bool IsScenery(const Board& board, Spot spot) {
    // A diagonal move shifts both coordinates by one and so keeps the parity of their sum. Spots
    // whose parity differs from the start's stay empty.
    if ((spot.x + spot.y + board.start.x + board.start.y) % 2 != 0) return false;
    int hops = Board::size;
    for (const auto& [drawn, symbol] : board.cells) {
        // The larger of the two distances counts: 3 across and 1 down is 3 hops.
        hops = std::min(hops, std::max(std::abs(drawn.x - spot.x), std::abs(drawn.y - spot.y)));
    }
    return hops <= sceneryDepth || (hops == sceneryDepth + 1 && Toss(board, spot));
}

std::string MapCell(const Board& board, Spot spot) {
    if (const auto cell = board.cells.find(spot); cell != board.cells.end())
        return DrawnCell(board, cell->second);
    const auto blank = board.blanks.find(spot);
    // Marked blanks are kept clear of scenery, however near the drawing they lie.
    if (blank == board.blanks.end() && IsScenery(board, spot)) return DrawnCell(board, Board::scenerySymbol);
    const bool isLabel = blank != board.blanks.end() && blank->second != 0;
    return fmt::format("{}={}", isLabel ? fmt::format("Label{}", blank->second) : "", themeColours[0]);
}

std::string LayoutRow(const Board& board, const std::string& name, const Placement& placement,
                      const std::vector<std::string>& replacements) {
    const auto& panels = placement.panels;
    const std::array corrections = {placement.extraRank, placement.hpPercent, placement.costPercent, 0};
    const std::array scenes = {placement.scene, 0, 0};
    return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{}\n", board.id, name, panels[0].id, panels[1].id,
                       panels[2].id, fmt::join(corrections, ","), fmt::join(scenes, ","), playsOfAScene,
                       placement.warpTarget ? RowName(board, placement.warpTarget) : noRow,
                       placement.openCondition, fmt::join(placement.enemies, ","),
                       fmt::join(replacements, ","));
}

/// A symbol's row for level 1, followed by a row that replaces it for each level at which the symbol changes.
std::string LayoutRows(const Board& board, const std::string& name, const Board::Symbol& symbol) {
    const std::vector<std::string> unreplaced(Board::levelCount, noRow);
    std::vector<std::string> replacements = unreplaced;
    std::string laterRows;
    for (int index = 1; index < Board::levelCount; ++index) {
        // A replacement lasts until the next change. If 'a' changes at level 3 only, the list
        // reads None, None, P97L3, and P97L3 again for any later level.
        replacements[index] = replacements[index - 1];
        if (symbol.byLevel[index] == symbol.byLevel[index - 1]) continue;
        replacements[index] = fmt::format("{}L{}", name, index + 1);
        laterRows += LayoutRow(board, replacements[index], symbol.byLevel[index], unreplaced);
    }
    return LayoutRow(board, name, symbol.byLevel[0], replacements) + laterRows;
}

}  // namespace

std::string QuestMapCsv(const Board& board) {
    std::vector<std::string> cells;
    // A cell's place in the list is its only coordinate, so y must stay the outer loop.
    for (int y = 0; y < Board::size; ++y) {
        for (int x = 0; x < Board::size; ++x) cells.push_back(MapCell(board, {.y = y, .x = x}));
    }
    return fmt::format("{}\n", fmt::join(cells, ","));
}

std::string BoardLayoutCsv(const Board& board) {
    std::string csv;
    for (const auto& [drawn, symbol] : board.symbols) csv += LayoutRows(board, RowName(board, drawn), symbol);
    return csv + LayoutRows(board, absentCellName, board.symbols.at(Board::scenerySymbol));
}

}  // namespace Ombrisel2::Pack
