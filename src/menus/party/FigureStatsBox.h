#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/party/TroopRules.h"

namespace Ombrisel2 {

/// One number of a figure, which shows by colour and arrow how it would change.
class StatValue : public Component {
public:
    void Show(std::string text, int change);

    void Bind(Binder& binder) override;

private:
    Handle<Label> value;
    Handle<Node> up, down;
    Color sameColor, upColor, downColor;
};

/// A figure's elements, and the numbers of one unit.
class FigureStatsBox : public Component {
public:
    void Show(const TroopFigureData& figure, int level) { Compare(figure, level, figure.equipId); }
    /// Shows the numbers that the figure would have with that piece, against those that it has.
    void Compare(const TroopFigureData& figure, int level, int equipId);

    void Bind(Binder& binder) override;

private:
    std::array<Handle<Sprite>, Define::maxFigureAttr> figureAttributeIcon, figureAttributePlate;
    std::array<Handle<Label>, Define::maxFigureAttr> figureAttributeName;
    std::array<Handle<StatValue>, ToInt(FigureStat::Max)> figureParam;
};

}  // namespace Ombrisel2
