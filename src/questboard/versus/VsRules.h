#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/master/SugorokuMaster.h"
#include "data/master/SugorokuPanelMaster.h"
#include "data/save/CharacterData.h"

namespace Ombrisel2 {

/// The item with which the player could avoid a battle.
struct EscapeCard {
    int itemId = 0;
    bool isConsumed = false;
};

/// The names that the pre-battle screen lists for a troop, those of its most numerous figures first.
struct TroopLists {
    std::vector<std::string> figures, equipment, spells;
};

/// What the pre-battle screen offers and tells, in the live run.
namespace VsRules {

/// The party's members who may fight on a cell with that row.
std::vector<CharacterData*> Candidates(const SugorokuMaster& row);
/// Nothing when there is no way round the battle on that panel. The card may be one of which none is held.
std::optional<EscapeCard> FindEscapeCard(const SugorokuPanelMaster& panel, bool fromCutScene);

/// The five equipment categories that the most units carry.
std::vector<int> EquipCategories(const TroopData& troop);
/// Only the player's pieces are named with their enhancement.
TroopLists ListTroop(const TroopData& troop, bool isPlayer);

}  // namespace VsRules

}  // namespace Ombrisel2
