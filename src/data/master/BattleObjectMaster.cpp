/*
 * Reads a battle object's row and works out what depends on its level: the two amounts, the name,
 * and the description that quotes the amounts.
 */
#include "data/master/BattleObjectMaster.h"

#include "core/util/Saturate.h"
#include "data/master/TextMaster.h"

namespace Ombrisel2 {

bool BattleObjectMaster::Set(CellReader& cells) {
    return cells.Read(ID, nameId, spriteName, prefabName, effect, effectType, effectCategory, effectLogic,
                      arg, value, arg2, value2, sort, disp, move, destroyTurn, hp, elementDestroy,
                      destroyEffectPrefab, elementEffect, predictionTextId, descriptionTextId);
}

// Level 1 gives `arg` alone. With `arg` 10 and `value` 1.5, level 4 adds 4.5, cut to 4, and gives
// 14. The sum saturates instead of overflowing.
int BattleObjectMaster::Amount(int level) const {
    return SaturatingAdd(arg, Truncate(value * static_cast<float>(level - 1)));
}

int BattleObjectMaster::Amount2(int level) const {
    return SaturatingAdd(arg2, Truncate(value2 * static_cast<float>(level - 1)));
}

bool BattleObjectMaster::IsInterpose() const {
    using enum PanelCondition;
    return effect == Interpose || effect == AutoEveryTurn || effect == HP0 || effect == KillTurn0;
}

std::string BattleObjectMaster::GetName(int level) const {
    return TextMaster::GetNameWithLevel(nameId, level);
}

std::string BattleObjectMaster::GetPrediction() const {
    return TextMaster::GetText(predictionTextId);
}

// The text gets the amounts without their sign. They are widened first, as the absolute value of
// the lowest int does not fit in an int.
std::string BattleObjectMaster::GetDescription(int level) const {
    return TextMaster::GetText(descriptionTextId, std::abs(int64_t{Amount(level)}),
                               std::abs(int64_t{Amount2(level)}));
}

}  // namespace Ombrisel2
