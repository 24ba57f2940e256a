#pragma once

#include <optional>

#include "battle/model/Cell.h"
#include "core/screen/GameBehaviour.h"
#include "engine/anim/SpriteAnim.h"

namespace Ombrisel2 {

/// The views of the board's chests.
class BattlePanelItem : public GameBehaviour<BattlePanelItem> {
public:
    /// Null for a cell without one.
    SpriteAnim* GetItem(Cell cell) const { return panelItemObj[cell]; }
    /// The cell of the chest that a press at a world point meets.
    std::optional<Cell> GetTreasureBoxRaycast(Vec2 point) const;

    /// Drops in the view of the cell's chest.
    void CreateItem(Cell cell);
    /// Opens it, shows the item, and lets it go.
    void ClearItem(Cell cell, int itemId);
    void ResetAnim();

private:
    PerCell<Handle<SpriteAnim>> panelItemObj;
};

}  // namespace Ombrisel2
