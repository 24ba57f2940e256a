#pragma once

#include <array>
#include <compare>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Ombrisel2::Pack {

/// The way that a quest travels, numbered as in the quest table.
enum class Heading { Up, Down, Left, Right };

/// The panel effects that the compiler looks at, numbered as in the panel table.
enum class PanelEffect {
    None = 0,
    Treasure = 1,
    Shop = 2,
    Warp = 3,
    CheckPoint = 4,
    Seal = 5,
    Start = 9,
    Goal = 10,
    BurriedTreasure = 11,
    Enemy = 14,
    NoMove = 16,
    Item = 17,
    ForceMove = 18,
};

/// What a board needs to know of a row of the panel table.
struct PanelKind {
    int id = 0;
    PanelEffect effect = PanelEffect::None;
    int parameter = 0;

    bool operator==(const PanelKind&) const = default;
};

/// A cell of the map. Spots sort in reading order.
struct Spot {
    int y = 0;
    int x = 0;

    auto operator<=>(const Spot&) const = default;
};

/// What stands on a cell at one quest level.
struct Placement {
    std::array<PanelKind, 3> panels;  ///< the game draws one for each run; all have the same effect
    std::array<int, 3> enemies{};
    int extraRank = 0;
    int hpPercent = 100;
    int costPercent = 100;
    int scene = 0;
    int openCondition = 0;
    char warpTarget = 0;

    PanelEffect Effect() const { return panels[0].effect; }
    bool operator==(const Placement&) const = default;
};

/// A quest board as its designer drew it, with every symbol looked up.
struct Board {
    static constexpr int size = 30;
    static constexpr int levelCount = 9;
    static constexpr int lastTheme = 15;
    static constexpr char scenerySymbol = '%';
    static constexpr char gapSymbol = '_';

    /// The meaning of one character of the grid.
    struct Symbol {
        std::array<Placement, levelCount> byLevel;
        int theme = 0;
        int firstLevel = 1;  ///< outside these levels the cell is scenery
        int lastLevel = levelCount;
        bool hidden = false;
        bool onEveryRoad = false;
    };

    /// What stands at a spot at a level, or null where the designer drew nothing.
    const Placement* At(Spot spot, int level) const {
        const auto cell = cells.find(spot);
        if (cell == cells.end()) return nullptr;
        const Symbol& symbol = symbols.at(cell->second);
        const bool present = level >= symbol.firstLevel && level <= symbol.lastLevel;
        return &(present ? symbol : symbols.at(scenerySymbol)).byLevel[level - 1];
    }

    const Symbol& SymbolAt(Spot spot) const { return symbols.at(cells.at(spot)); }

    /// The first cell drawn with a symbol.
    std::optional<Spot> Find(char symbol) const {
        for (const auto& [spot, drawn] : cells) {
            if (drawn == symbol) return spot;
        }
        return std::nullopt;
    }

    int LineOf(Spot spot) const { return gridLine + spot.y - origin.y; }

    int id = 0;
    Heading heading = Heading::Right;
    std::map<char, Symbol> symbols;
    std::map<Spot, char> cells;
    std::map<Spot, int> blanks;  ///< spots kept free of scenery, each with its label's text id or 0
    Spot start;

    std::filesystem::path file;
    int gridLine = 0;  ///< the line of the grid's first row
    Spot origin;       ///< where the grid's first character lies on the map
};

}  // namespace Ombrisel2::Pack
