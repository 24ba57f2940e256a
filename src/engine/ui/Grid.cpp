#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void Grid::Reposition() {
    std::vector<Node*> cells = node()->Children();
    std::erase_if(cells, [](const Node* cell) { return !cell->IsActive(); });
    const int count = static_cast<int>(cells.size());
    if (count == 0) return;

    const int perRow = columns > 0 ? std::min(columns, count) : count;
    const Vec2 step(cellWidth, -cellHeight);
    const int lastRow = (count - 1) / perRow;
    const Vec2 first = centered ? step * Vec2(perRow - 1, lastRow) * -0.5f : Vec2(0);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        cells[i]->position = Vec3(first + step * Vec2(i % perRow, row), cells[i]->position.z);
    }
}

void Grid::Bind(Binder& binder) {
    // A strip divides by its cell's width; none is so wide that a few cells would not show.
    binder.Read(cellWidth, "cellWidth", Range{1, 1024});
    // Negative, the rows rise.
    binder.Read(cellHeight, "cellHeight", Range{-1024, 1024});
    binder.Read(columns, "columns", Range{0, 64});
    READ_FIELDS(binder, centered);
}

}  // namespace Ombrisel2
