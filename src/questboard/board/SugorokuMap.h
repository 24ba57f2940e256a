#pragma once

#include "data/master/PanelThemeMaster.h"
#include "data/master/QuestMapMaster.h"
#include "data/master/SugorokuMaster.h"
#include "data/master/SugorokuPanelMaster.h"
#include "engine/scene/Node.h"

namespace Ombrisel2 {

class SpriteAnim;

/// The names that every panel's template uses.
namespace PanelClip {
inline constexpr char idle[] = "Idle";
inline constexpr char beforeStop[] = "BeforeStop";
inline constexpr char stop[] = "Stop";
inline constexpr char afterStop[] = "AfterStop";
inline constexpr char afterMove[] = "AfterMove";
}  // namespace PanelClip

/// The board of the running quest. It depends only on the tables, the run's seed and the saved marks, so each
/// rebuild shows it as the player left it.
class SugorokuMap {
public:
    /// Null when no board is up.
    static SugorokuMap* instance();

    /// The tables must outlive it. The panels go under `root`, which is also what scrolls.
    SugorokuMap(Node* root, const QuestMapMaster& grid, const ParamLoader<SugorokuMaster>& rows);

    void MakeMap();
    /// Null for an empty cell, and for a hidden one unless it is asked for.
    Node* MakePanel(int x, int y, bool dispInvisible);
    /// Builds a hidden cell's panel and lets it rise into place.
    Node* AppearPanel(int x, int y);
    /// Whether the cell is hidden and this run has not found it yet.
    bool IsUndiscovered(MapCell cell) const;
    /// Marks an undiscovered cell as found and builds its panel in place, for a piece that is already there.
    void Discover(MapCell cell);

    /// Moves the saved cell to the start, if the map has one, and centres it.
    void SetStartPosition();
    void SetPlayerPositionCenter();
    void SetCenter(int x, int y) { SetCenter(PanelPosition({x, y})); }
    void SetCenter(Vec2 place) { root->position = Vec3(-place, 0); }

    static Vec3 GetMapPosition(int x, int y);
    static float GetMapPositionZ(int y) { return GetMapPosition(0, y).z; }
    /// The same with the cell's own offsets.
    Vec3 PanelPosition(MapCell cell) const;

    /// Each is null outside the grid and on an empty cell; a hidden cell lacks only its object.
    const SugorokuMaster* GetSugorokuMaster(int x, int y) const { return At({x, y}).row; }
    const SugorokuPanelMaster* GetPanelMaster(int x, int y) const { return At({x, y}).panel; }
    Node* PanelObject(MapCell cell) const { return At(cell).object; }
    SpriteAnim* PanelAnim(MapCell cell) const;
    /// The figure that guards a cell, if any.
    Node* Guard(MapCell cell) const { return At(cell).guard; }

    /// Of the cell under the piece.
    const SugorokuMaster* GetCurrentSugorokuMaster() const;
    const SugorokuPanelMaster* GetCurrentPanelMaster() const;
    const PanelThemeMaster& GetCurrentPanelThemeMaster() const;

    /// The first cell, column by column, whose row has such a `panelId`.
    std::optional<MapCell> FindPanelXY(std::string_view panelId) const;
    std::optional<MapCell> FindPanelXY(const std::function<bool(const std::string&)>& test) const;

    const QuestMapMaster& questMapMaster() const { return grid; }
    Node* Root() const { return root; }

private:
    struct Cell {
        const SugorokuMaster* row = nullptr;
        const SugorokuPanelMaster* panel = nullptr;
        Handle<Node> object;
        Handle<Node> guard;
    };

    const Cell& At(MapCell cell) const;
    const SugorokuMaster* FindRow(MapCell cell) const;
    void ShowGroundAndState(MapCell cell) const;
    Node* MakeGuard(MapCell cell) const;

    Handle<Node> root;
    const QuestMapMaster& grid;
    const ParamLoader<SugorokuMaster>& rows;
    std::vector<Cell> cells;
    /// The quest runs to the left, so its guards are mirrored.
    bool isFlip;
};

}  // namespace Ombrisel2
