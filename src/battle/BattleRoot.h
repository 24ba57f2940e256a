#pragma once

#include <array>
#include <functional>

#include "battle/model/GameData.h"
#include "core/screen/GameBehaviour.h"
#include "core/screen/SceneLayers.h"

namespace Ombrisel2 {

class BattlePlayer;

/// The root of the scene "Battle": it builds the battle from the save, and holds it for the views and flows.
class BattleRoot : public GameBehaviour<BattleRoot> {
public:
    GameData gameData;

    static GameData& Data() { return Required().gameData; }
    static BattlePlayer& Status(int player) { return *Required().battlePlayer[player]; }
    static Node* Layer(Define::BattleLayer layer) { return &BattleLayers::RequiredParent(layer); }

    /// A cell's place under any of the board's layers; those nearer the player have the smaller z.
    static Vec3 GetPanelPositionLocal(Cell cell);
    static Vec2 GetPanelPosition(Cell cell);
    /// The cell whose diamond holds a world point.
    static std::optional<Cell> CellAt(Vec2 worldPoint);

    /// The cell of the view that a press meets nearest, of those that `viewOf` gives; of two as near, the
    /// first in rows. Placement cursors answer to their diamonds instead.
    static std::optional<Cell> NearestTap(Vec2 worldPoint, const std::function<const Node*(Cell)>& viewOf);

    /// Puts a node of one of the board's layers on a cell.
    static void Stand(Node* node, Cell cell, float zOffset = 0);
    /// Lets a node fall from that height into its place, after a short random delay.
    static void DropIn(Node* node, float height);
    /// The same after that delay.
    static void DropIn(Node* node, float height, float delay);

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    std::array<Handle<BattlePlayer>, Side::Count> battlePlayer;
};

}  // namespace Ombrisel2
