#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/save/SaveData.h"
#include "engine/base/Random.h"

/// What the pilot wants in the adventure. It reads the live save and the board, and changes nothing.
namespace Ombrisel2::Strategy {

/// One level of one quest.
struct Errand {
    int chapterId = 0;
    int questId = 0;
    int level = 0;

    auto operator<=>(const Errand&) const = default;
};

std::vector<Errand> EveryQuest();
/// The ticket that it takes, or 0.
int TicketFor(Errand errand);
/// The next to try: a new quest, else a level not yet cleared, else an old one for its experience. Each
/// setback puts an errand further back.
Errand NextErrand(const std::map<Errand, int>& setbacks);

/// The strongest three, with the strongest as their leader.
std::vector<int> BestParty();
/// The troop that it would give that character now, with each figure's best weapon.
TroopData BestTroop(const CharacterData& character);

/// A way from the piece's cell that leads to the goal.
SugorokuData::Direction ChooseWay(RandomGenerator& dice);

struct ItemUse {
    int itemId = 0;
    int characterId = 0;
};

/// A held item that is worth using now: healing on a board, and treasure or training on the map.
std::optional<ItemUse> DueItem();

}  // namespace Ombrisel2::Strategy
