/*
 * Looks up nodes by name and turns a scroll offset into a cell index.
 */
#include "core/view/GameHelper.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Ombrisel2 {

Node* FindFromChildren(const Node* parent, std::string_view name, bool inside) {
    for (Node* child : parent->Children()) {
        if (child->name == name) return child;
        if (Node* found = inside ? FindFromChildren(child, name, true) : nullptr) return found;
    }
    return nullptr;
}

int ScrollViewVerticalPosition(const Grid& grid, const Node* scrollPanel) {
    const float x = (scrollPanel ? scrollPanel : grid.node()->Parent())->position.x;
    const int count = grid.node()->ChildCount();
    if (count == 0) Log::Info("スクロールの項目がありません");
    // Half a cell is added to round to the nearest: with a width of 100, an `x` of -240 gives 2
    // and -260 gives 3.
    const int cell = grid.cellWidth > 0 ? static_cast<int>((grid.cellWidth * 0.5f - x) / grid.cellWidth) : 0;
    return std::min(std::max(0, cell), count - 1);
}

}  // namespace Ombrisel2
