#pragma once

namespace Ombrisel2 {

/// What a quest or an achievement gives.
enum class RewardType { None, Figure, Equip, Item, Gold, Max };

}  // namespace Ombrisel2
