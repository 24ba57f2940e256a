#pragma once

#include <array>

namespace Ombrisel2 {

/// The sides are numbered, so that the opponent of side p is 1 - p.
namespace Side {
inline constexpr int Player = 0;
inline constexpr int Enemy = 1;
inline constexpr int Count = 2;
}  // namespace Side

/// A place on the battle board.
struct Cell {
    static constexpr int boardWidth = 8;
    static constexpr int count = boardWidth * boardWidth;

    int x = 0, y = 0;

    constexpr int Index() const { return x + boardWidth * y; }
    constexpr bool IsInside() const { return x >= 0 && x < boardWidth && y >= 0 && y < boardWidth; }
    /// One of the four cells on which a battle begins.
    constexpr bool IsCenter() const { return (x == 3 || x == 4) && (y == 3 || y == 4); }
    constexpr Cell Step(Cell direction, int steps = 1) const {
        return {x + steps * direction.x, y + steps * direction.y};
    }
    bool operator==(const Cell&) const = default;
};

/// One value for each cell.
template <class T>
struct PerCell : std::array<T, Cell::count> {
    T& operator[](Cell cell) { return this->data()[cell.Index()]; }
    const T& operator[](Cell cell) const { return this->data()[cell.Index()]; }
};

constexpr std::array<Cell, Cell::count> ListCells(bool rowByRow) {
    std::array<Cell, Cell::count> cells;
    for (int i = 0; i < Cell::count; ++i) {
        const int outer = i / Cell::boardWidth, inner = i % Cell::boardWidth;
        cells[i] = rowByRow ? Cell{inner, outer} : Cell{outer, inner};
    }
    return cells;
}

inline constexpr auto cellsByRow = ListCells(true);
inline constexpr auto cellsByColumn = ListCells(false);

/// The eight lines that leave a cell, in the order in which a move resolves them.
inline constexpr std::array<Cell, 8> lineDirections{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

}  // namespace Ombrisel2
