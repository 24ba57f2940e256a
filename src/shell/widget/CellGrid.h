#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Grid.h"

namespace Ombrisel2 {

/// A grid that is filled with copies of its descendant "cell".
class CellGrid : public Grid {
public:
    /// Replaces the cells by `count` new ones.
    void Fill(int count, const std::function<void(Node* cell, int index)>& fill);

    void Bind(Binder& binder) override;
    void Awake() override { cell->SetActive(false); }

private:
    Handle<Node> cell;
    std::vector<Handle<Node>> cells;
};

}  // namespace Ombrisel2
