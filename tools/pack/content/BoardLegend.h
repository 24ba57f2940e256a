#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pack/content/Board.h"
#include "pack/content/References.h"

namespace Ombrisel2::Pack {

/// Everything outside the board files that a board may refer to.
struct BoardCatalogue {
    std::map<std::string, PanelKind> panels;
    References& references;  ///< is told of the enemies, scenes, themes and texts that a board names
};

/// What the quest table says of the quest whose board is read.
struct BoardQuest {
    int id = 0;
    Heading heading = Heading::Right;
    std::set<int> emptyChests;  ///< treasure types for which the quest names no prize

    int Chapter() const { return id / 100 + 1; }
};

/// One line of a legend, cut into words: `SYMBOL[@LEVEL] = PANEL OPTION...`. It is looked up only when a
/// grid uses its symbol, because a line of the shared legend means something else on each board.
struct LegendLine {
    Place place;
    std::vector<std::string> words;
};

/// The meanings of the characters of a grid.
class BoardLegend {
public:
    /// Reads a file that holds nothing but legend lines.
    static BoardLegend Read(const std::filesystem::path& file, std::string_view text);

    /// A line without a level replaces all that was said of its symbol; one with a level adds to it.
    void Add(LegendLine line);

    bool Has(char symbol) const { return lines.contains(symbol); }

    /// The text id of a symbol that is a label of the map overview.
    std::optional<int> Label(char symbol, const BoardCatalogue& catalogue) const;

    Board::Symbol Resolve(char symbol, const BoardQuest& quest, const BoardCatalogue& catalogue) const;

private:
    std::map<char, std::vector<LegendLine>> lines;
};

/// Cuts a text into lines of words, with none for a blank line or a comment.
std::vector<LegendLine> ReadBoardLines(const std::filesystem::path& file, std::string_view text);

/// A whole number written on a line, with or without a sign.
int ReadBoardNumber(const LegendLine& line, std::string_view text);

}  // namespace Ombrisel2::Pack
