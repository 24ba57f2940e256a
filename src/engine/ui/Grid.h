#pragma once

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// Sets its node's active children in rows, the first on the node's origin.
class Grid : public Component {
public:
    float cellWidth = 0;
    float cellHeight = 0;
    /// Cells to a row; 0 for a single row.
    int columns = 0;
    /// Centres the whole block on the origin instead.
    bool centered = false;

    /// Runs by itself at creation; call it after adding, hiding or destroying children.
    void Reposition();

    void Bind(Binder& binder) override;
    void Awake() override { Reposition(); }
};

}  // namespace Ombrisel2
