#pragma once

#include "data/master/EquipMaster.h"
#include "data/master/FigureMaster.h"
#include "data/master/SpellMaster.h"

namespace Ombrisel2 {

/// An element's bit in an attribute mask. Bit 0 stands for an empty element slot, and does nothing.
constexpr int ElementBit(FigureElement element) {
    return 1 << ToInt(element);
}

/// The nine elements that do something.
inline constexpr std::array allElements{
    FigureElement::Attacker, FigureElement::Magician,      FigureElement::Protection,
    FigureElement::Curse,    FigureElement::Healer,        FigureElement::Manataker,
    FigureElement::Steal,    FigureElement::CounterAttack, FigureElement::LifeFall};

/// One figure, wherever it is: in a deck, in a hand or on the board.
struct GameFigureParam {
    int player = 0;
    int level = 1;
    int figureId = 0;
    /// 0 or less is none.
    int equipId = 0;
    int enhance = 0;
    /// It is the one that a full combo gauge brings.
    bool characterFigure = false;

    bool operator==(const GameFigureParam&) const = default;

    int enemyPlayer() const { return 1 - player; }
    const FigureMaster& GetFigureMaster() const;
    /// Both are null when it has none. The equipment's spell goes before the figure's own.
    const EquipMaster* GetEquipMaster() const;
    const SpellMaster* GetSpellMaster() const;

    bool IsCharacterFigure() const { return characterFigure || GetFigureMaster().IsCharacterFigure(); }
    /// The attribute mask of its elements.
    int Attr() const;
    bool HasElement(FigureElement element) const { return Attr() & ElementBit(element); }
    /// With its level and equipment, but nothing that the battle has added; 0 for an element that it lacks.
    int BaseStrength(FigureElement element) const;
};

}  // namespace Ombrisel2
