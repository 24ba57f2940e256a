#pragma once

#include "data/master/CharacterMaster.h"
#include "data/master/SugorokuPanelMaster.h"
#include "data/save/CharacterData.h"

namespace Ombrisel2 {

/// What a panel does to the party's hit points.
struct PanelHealth {
    /// In percent of each member's maximum; negative for damage.
    int rate = 0;
    /// Whether the leader's ability has changed the rate.
    bool isUseAbility = false;

    /// Nothing for a panel that neither hurts nor heals.
    static std::optional<PanelHealth> Of(const SugorokuPanelMaster& panel,
                                         CharacterMaster::AbilityType leaderAbility);

    /// Moves the hit points by one at least, but neither kills nor revives.
    void Apply(CharacterData& member) const;
};

}  // namespace Ombrisel2
