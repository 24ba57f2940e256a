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
    READ_FIELDS(binder, cellWidth, cellHeight, columns, centered);
}

}  // namespace Ombrisel2
