#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/Grid.h"

namespace Ombrisel2 {

namespace GameHelper {

/// Brings a node, and so all that hangs below it, forward among its siblings.
inline void AddDepth(Node* node, int depth) {
    node->depth += depth;
}

}  // namespace GameHelper

/// The first child of that name; with `inside`, each child's descendants are searched before the next child.
Node* FindFromChildren(const Node* parent, std::string_view name, bool inside);

/// The index of the grid's cell at the scroll position of `scrollPanel`, which is the grid's parent unless
/// given; -1 for an empty grid.
int ScrollViewVerticalPosition(const Grid& grid, const Node* scrollPanel = nullptr);

}  // namespace Ombrisel2
