#pragma once

#include "data/save/TroopFigureData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// What one element of a figure does.
class AbilityRow : public Component {
public:
    /// `None` hides it.
    void Show(FigureElement element);

    void Bind(Binder& binder) override;

private:
    Handle<Sprite> abilityIcon;
    Handle<Label> abilityName, abilityDescription;
};

/// A figure's spell, with its price and its chance at one level.
class SpellBox : public Component {
public:
    /// Null for a figure without one.
    void Show(const SpellMaster* spell, int level);

    void Bind(Binder& binder) override;

private:
    Handle<Node> spellDiscriptionParent, noSpell;
    Handle<Label> figureSpellName, figureSpellMP, figureSpellType, figureSpellSucessRate,
        figureSpellDescription;
};

}  // namespace Ombrisel2
