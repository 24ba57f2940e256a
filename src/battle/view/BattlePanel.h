#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/model/GameData.h"
#include "core/screen/GameBehaviour.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// Colours the segments of one cursor or capture marker, one to each element of an attribute mask.
class BattleBasePanel : public Component {
public:
    void Paint(int attr, Color withoutElement);

    void Bind(Binder& binder) override;

private:
    std::array<Handle<Sprite>, Define::maxFigureAttr> colorObj;
};

/// The view of the board's panels, and of the cursors and markers on them during a turn.
class BattlePanel : public GameBehaviour<BattlePanel> {
public:
    /// The cursor that was chosen last, and how many times in a row.
    std::optional<Cell> selected;
    int pushCount = 0;

    /// Drops in the panels that the battle has and the view lacks, and removes those that it has lost.
    void SyncPanels();
    bool HasPanel(Cell cell) const { return panel[cell] != nullptr; }

    /// A cell that can be tapped. In the first quest, one without a caption names the elements that it fires.
    void CreateSelect(Cell cell, int attr, Color withoutElement, std::string caption = {});
    /// Removes them all, and forgets the choice.
    void RemoveSelect();
    /// The cell of the cursor under a world point.
    std::optional<Cell> GetPanelRaycast(Vec2 point) const;
    /// The cell of the shown battle object, or of the board's figure, that a press at a world point meets.
    static std::optional<Cell> GetBattlePanelRaycast(Vec2 point);
    static std::optional<Cell> GetPutFigureRaycast(Vec2 point);

    /// Marks a cell that the previewed move would enclose.
    void CreateEffect(Cell cell, int attr);
    void RemoveReverse(Cell cell) { Destroy(std::exchange(reversePanel[cell], nullptr)); }
    void RemoveReverse();

    /// The one cursor with a plate of text.
    void CreateSpellSelect(Cell cell, const std::string& text);
    void ClearSpellSelect() { Destroy(std::exchange(spellKari, nullptr)); }

    void Awake() override;

private:
    PerCell<Handle<Node>> panel, selectPanel, selectPanelFront, reversePanel;
    Handle<Node> spellKari;
    bool IsTutorial = false;
};

/// The colours of a cursor or marker that fires nothing.
namespace CursorColor {
inline constexpr Color plain = Color::FromRgb(0x808080);
inline constexpr Color spell = Color::FromRgb(0xFFFFFF);
}  // namespace CursorColor

}  // namespace Ombrisel2
