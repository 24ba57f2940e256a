#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/master/QuestMapMaster.h"
#include "data/save/CharacterData.h"
#include "data/save/ItemData.h"

/// The rules of items: which can be used now and on whom, and what they do to the live save.
namespace Ombrisel2::UseItem {

using RankUpAction = std::function<void(const RankUpResult&)>;

/// Takes the items and applies their effect. Nothing happens when fewer are held, or when the character
/// whom the effect needs is missing. `charaData` is the chosen character, if the item asks for one.
void Use(const ItemData& itemData, int count, CharacterData* charaData,
         const RankUpAction& rankupAction = {});

/// One of the run's unopened chests, at random. It changes nothing in the save.
std::optional<MapCell> UseGetTreasure();
/// 0 with no run in play.
int GetNotGotChestCount();

/// Whether the item can be used at this moment, and whether it would do that character any good.
bool CanUseState(int itemId);
bool CanUse(int itemId, const CharacterData& charaData);

/// What the player is asked before a use: how many, on whom, and whether to go ahead.
bool IsCountSelect(int itemId);
bool IsSelectChara(int itemId);
bool IsConfirm(int itemId);

/// The items of which any are held, in their sort order.
std::vector<ItemData*> GetUseItemList();
bool HaveCanUseItem();
/// The saved items, held or not, that could be used on someone now.
std::vector<ItemData*> GetCanUseItemList();

}  // namespace Ombrisel2::UseItem
