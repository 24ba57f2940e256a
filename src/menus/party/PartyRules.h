#pragma once

#include <vector>

#include "data/save/CharacterData.h"
#include "data/save/SugorokuData.h"

namespace Ombrisel2 {

enum class CharacterSortType { New, Rank, HP, MP, Cost, Max };

/// The rules of the character selection. Characters are named by id, and found in the live save.
namespace PartyRules {

/// By id; during a quest its party comes first, in its own order.
std::vector<int> BaseOrder(const SugorokuData& run, bool partyOnly);
/// The largest first, by the totals of that troop. Equals keep their order.
std::vector<int> Sorted(std::vector<int> characterIds, CharacterSortType type, int troopIndex);

/// The party that a quest prescribes until it is cleared; empty when the player may choose.
std::vector<int> FixedMembers(int questId, int questLevel);
/// Adds the character if there is room, or removes it. Without its leader a party breaks up.
void ToggleMember(std::vector<int>& party, int characterId);

/// The entries that have units: the character's own figure, then the most numerous.
std::vector<TroopFigureData> FiguresInUse(const TroopData& troop);

}  // namespace PartyRules

}  // namespace Ombrisel2
