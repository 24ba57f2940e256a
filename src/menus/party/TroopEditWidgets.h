#pragma once

#include "data/save/TroopFigureData.h"
#include "engine/ui/Label.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {

/// One figure in the carousel of the troop editor.
class TroopEditIconJob : public Component {
public:
    /// The figure's new mark is shown this once, and cleared.
    void Initialize(const TroopFigureData& figure, std::string figureCount);
    void SetFigureCount(std::string figureCount) { figureLevel->SetText(std::move(figureCount)); }

    void Bind(Binder& binder) override;

private:
    Handle<FigurePicture> figureSprite;
    Handle<Label> figureLevel;
    Handle<Node> newObject;
};

/// The units of one level of a figure. The selected level has the buttons that change them.
class TroopLevelRow : public Component {
public:
    Handle<Node> up, down;

    void Show(int units, bool isSelected, bool canAdd);

    void Bind(Binder& binder) override;

private:
    Handle<Label> amount;
    Handle<Node> selected;
    float emptyAlpha = 1;
};

}  // namespace Ombrisel2
