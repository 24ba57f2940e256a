#pragma once

#include <optional>
#include <string>

#include "battle/model/GameFigureParam.h"
#include "engine/ui/Label.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {

/// The plate of element and equipment symbols that stands in for a figure's body while bodies are hidden.
class BattleFigurePanelInfo : public Component {
public:
    void Initialize(const GameFigureParam& figure);

    void Bind(Binder& binder) override;

private:
    Handle<Label> attribute, equip;
};

/// The view of one figure, in a hand or on the board.
class BattleFigure : public Component {
public:
    enum class OverlayDispType { SpellOK, Weakness, Max };

    static BattleFigure* Create(const GameFigureParam& figure, Node* parent);

    /// What it shows.
    const GameFigureParam& figureParam() const { return param; }
    /// Follows a change of side or level, or into another figure.
    void SetParam(const GameFigureParam& figure);

    void SetAnimation(std::string_view name, int times = PlayOptions::asInClip, std::string next = {}) {
        picture->Play(name, times, std::move(next));
    }
    /// Hops and turns over, as when it is captured.
    void Jump() { AnimationRoot->Play("FigureJump"); }
    /// On the board the body is smaller, so that the discs show, and the level is hidden.
    void SetOnBoard(bool onBoard);
    void SetDispLevel(int level) { Lv_Value->SetText(std::to_string(level)); }
    void SetFigureVisibility(bool visible);

    void DispOverlay(OverlayDispType type, bool disp);
    /// Shows the name of the spell that it casts over it.
    void UseSpell(const std::string& spellName);
    /// Attaches a template: for a moment, or until `ClearEffect`.
    void SetEffect(std::string_view templatePath, bool autoDestroy);
    void ClearEffect() { Destroy(std::exchange(effect, nullptr)); }

    /// Glides toward a world point until `StopMoving`.
    void MoveTo(Vec2 worldPoint) { targetPosition = worldPoint; }
    void StopMoving() { targetPosition.reset(); }

    void Bind(Binder& binder) override;
    void Update() override;

private:
    void ShapeBody();

    Handle<FigurePicture> picture;
    Handle<SpriteAnim> AnimationRoot;
    Handle<BattleFigurePanelInfo> panelInfo;
    Handle<Node> levelRoot;
    Handle<Label> Lv_Value;
    float boardBodyScale = 1;

    GameFigureParam param;
    bool isOnBoard = false;
    EnumArray<OverlayDispType, Handle<Node>> overlayObj;
    Handle<Node> effect;
    std::optional<Vec2> targetPosition;
};

}  // namespace Ombrisel2
