/*
 * Turns a panel's effect and the leader's ability into a percentage, which is then applied to one
 * party member at a time.
 */
#include "questboard/info/PanelHealth.h"

#include "core/util/Saturate.h"

namespace Ombrisel2 {

std::optional<PanelHealth> PanelHealth::Of(const SugorokuPanelMaster& panel,
                                           CharacterMaster::AbilityType leaderAbility) {
    using Ability = CharacterMaster::AbilityType;
    using Effect = SugorokuPanelMaster::EffectType;
    const int rate = panel.effectParam;
    switch (panel.effect) {
        case Effect::Damage:
            return leaderAbility == Ability::DamagePanel ? PanelHealth{rate / 2, true} : PanelHealth{rate};
        case Effect::Recover:
            return leaderAbility == Ability::RecoverPanel ? PanelHealth{rate * 2, true} : PanelHealth{rate};
        // A full heal, whatever the leader's ability.
        case Effect::CheckPoint: return PanelHealth{100};
        default: return std::nullopt;
    }
}

void PanelHealth::Apply(CharacterData& member) const {
    if (member.IsDead()) return;
    int change = Truncate(static_cast<float>(rate) / 100.0f * static_cast<float>(member.TotalHP()));
    // At -1 percent of 30 points the product is cut to 0, so -1 is taken instead.
    if (change == 0) change = std::clamp(rate, -1, 1);
    // At -50 percent of 30 with 10 points left, -15 is held at -9, which leaves 1.
    member.AddHP(std::max(change, 1 - member.hp));
}

}  // namespace Ombrisel2
