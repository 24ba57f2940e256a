#pragma once

#include <string>

#include "battle/rules/BattleObjects.h"
#include "core/screen/GameBehaviour.h"
#include "core/view/SpriteAnimHelper.h"
#include "engine/ui/Label.h"

namespace Ombrisel2 {

/// The view of one battle object, with its hit points, its level and a line of preview.
class BattlePanelObj : public Component {
public:
    void Show(const GamePanelObject& object);
    void SetHP(int hp);
    void SetAnimation(std::string_view name, int times = PlayOptions::asInClip);
    /// Shows that it has acted.
    void Fire();
    void SetEffect(std::string text) { effect->SetText(std::move(text)); }
    void DispLevel(bool disp) { LV->SetActive(disp); }

    void Bind(Binder& binder) override;

private:
    Handle<Node> picture, LV;
    Handle<Label> Lv_Value, Hp_Value, effect;
    Handle<SpriteAnimHelper> spst;
};

/// The views of the board's battle objects.
class BattlePanelObject : public GameBehaviour<BattlePanelObject> {
public:
    /// Null for a cell without one; a hidden object's is inactive.
    BattlePanelObj* GetPanelObject(Cell cell) const { return fieldItem[cell]; }

    /// Makes the view of the cell's object, in place of any earlier one: with a delay, one that drops in, and
    /// without, one that stands there at once.
    void CreatePanelObject(Cell cell, std::optional<float> dropDelay = std::nullopt);
    /// The cell forgets its view, which stays that many seconds longer.
    void ErasePanelObject(Cell cell, float time);
    /// Erases it with the object's effect of breaking.
    void PanelDestroy(Cell cell, const BattleObjectMaster& master, float time);
    void Move(BattleObjects::Wandering step, float seconds);

    void DispLevel(bool disp);
    /// Shows on each object what the figure's equipment adds to it; with no figure, nothing.
    void EstimationEffect(const std::optional<GameFigureParam>& figure);
    void ResetAnim();

private:
    PerCell<Handle<BattlePanelObj>> fieldItem;
};

}  // namespace Ombrisel2
