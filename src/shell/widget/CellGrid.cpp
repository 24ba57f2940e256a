/*
 * Rebuilds the grid's cells from a pattern that `Awake` hides, and lays them out once the caller
 * has filled them all.
 */
#include "shell/widget/CellGrid.h"

#include "engine/layout/Binder.h"
#include "engine/layout/Templates.h"

namespace Ombrisel2 {

void CellGrid::Fill(int count, const std::function<void(Node*, int)>& fill) {
    // Empties the list before the new cells go in, so that it holds no destroyed node.
    for (Node* old : std::exchange(cells, {})) Destroy(old);
    for (int i = 0; i < count; ++i) fill(cells.emplace_back(InstantiateCopy(cell, node())), i);
    Reposition();
}

void CellGrid::Bind(Binder& binder) {
    Grid::Bind(binder);
    BIND_FIELDS(binder, cell);
}

}  // namespace Ombrisel2
