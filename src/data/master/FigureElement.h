#pragma once

#include <string>

#include "core/util/EnumArray.h"

namespace Ombrisel2 {

/// What a capture can fire. The values are also the bit numbers of a battle's attribute masks.
enum class FigureElement {
    None,
    Attacker,
    Magician,
    Protection,
    Curse,
    Healer,
    Manataker,
    Steal,
    CounterAttack,
    LifeFall,
    Max,
    UseGold = 10,
    CriticalFlag = 30,
};

/// Its symbol, as text.
std::string ElementName(FigureElement element);
/// The word for it.
std::string ElementTitle(FigureElement element);

}  // namespace Ombrisel2
