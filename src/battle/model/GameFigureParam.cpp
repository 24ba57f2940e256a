/*
 * Looks up a figure's master rows by the ids it carries, and derives its spell, element mask and
 * base strength from them on each call without storing anything.
 */
#include "battle/model/GameFigureParam.h"

#include "data/global/GlobalData.h"

namespace Ombrisel2 {

const FigureMaster& GameFigureParam::GetFigureMaster() const {
    return Masters().figureMaster.Get(figureId);
}

const EquipMaster* GameFigureParam::GetEquipMaster() const {
    return equipId > 0 ? Masters().equipMaster.Find(equipId) : nullptr;
}

const SpellMaster* GameFigureParam::GetSpellMaster() const {
    const EquipMaster* equip = GetEquipMaster();
    // Equipment without a spell of its own falls back to the figure's first spell.
    return equip && equip->spell > 0 ? equip->GetSpellMaster() : GetFigureMaster().GetSpell(0);
}

int GameFigureParam::Attr() const {
    int mask = 0;
    // A repeated element sets its bit only once. Elements numbered 1 and 3 give 2 | 8, which is
    // 10.
    for (const FigureMaster::Element& element : GetFigureMaster().element) mask |= ElementBit(element.ID);
    return mask;
}

int GameFigureParam::BaseStrength(FigureElement element) const {
    const FigureMaster& master = GetFigureMaster();
    const std::optional<int> index = master.GetElementIdx(element);
    return index ? master.GetElementValueEquip(*index, level, GetEquipMaster(), enhance) : 0;
}

}  // namespace Ombrisel2
