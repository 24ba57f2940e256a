/*
 * Decides which items can be used and carries out their effects on the live save. The checks come
 * in two steps: CanUseState() looks at the moment, the item's bound character and the chests left,
 * while CanUse() looks at one character's condition. Use() does not repeat either check, so
 * callers ask them first; it checks the count and the target, takes the items, and lets Apply() do
 * the work and say whether the sound is played. A run in play changes the answers, because it
 * narrows the characters at hand and admits items meant for the run.
 */
#include "menus/item/UseItem.h"

#include <algorithm>
#include <cmath>

#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2::UseItem {
namespace {

using Effect = ItemMaster::EffectType;
using Target = ItemMaster::TargetType;

const ItemMaster& Row(int itemId) {
    return Masters().itemMaster.Get(itemId);
}

bool IsRunInPlay() {
    return LiveSave().sugorokuData.isPlay;
}

std::vector<CharacterData*> CharactersAtHand() {
    // During a run these are the run's characters, otherwise everyone in the save. The second list
    // points into the save rather than at copies.
    if (IsRunInPlay()) return LiveSave().sugorokuData.GetCharacterData();
    std::vector<CharacterData*> everyone;
    for (CharacterData& character : LiveSave().characterDataList.characterData)
        everyone.push_back(&character);
    return everyone;
}

CharacterData* BoundCharacter(const ItemMaster& item) {
    if (!item.IsFixedTargetCharacter()) return nullptr;
    return LiveSave().characterDataList.GetCharacterData(item.FixedTargetCharacterId());
}

bool IsGrowth(Effect effect) {
    return effect == Effect::Rank || effect == Effect::MaxHP || effect == Effect::MaxMP ||
           effect == Effect::MaxCost;
}

bool NeedsCharacter(const ItemMaster& item) {
    // A heal aimed at all finds its targets in the run, so it needs no chosen character.
    if (item.effect == Effect::HP) return item.target == Target::Character;
    return item.effect == Effect::Revival || item.effect == Effect::Exp || IsGrowth(item.effect);
}

/// False for one who has fallen.
bool Heal(CharacterData& character, const ItemMaster& item, int count) {
    if (character.IsDead()) return false;
    character.AddHP(Truncate(item.GetEffectParam(character.characterId, count)));
    return true;
}

void Revive(CharacterData& character, int percent) {
    // Rounded up, so that any positive percentage restores at least 1 HP: 50 percent of 45 is
    // 22.5, which gives 23.
    character.AddHP(
        Truncate(std::ceil(static_cast<float>(percent) / 100 * static_cast<float>(character.TotalHP()))));
}

void Teach(CharacterData& character, int exp, const RankUpAction& rankupAction) {
    const std::optional<RankUpResult> gains = character.AddExp(exp);
    if (!gains) return;
    // Reached only when AddExp() reports a gain in rank. TotalHP() is read after the gain, so the
    // refill goes by the new total.
    character.AddHP(character.TotalHP());
    if (rankupAction) rankupAction(*gains);
}

/// Tells whether the item's sound goes with what happened.
bool Apply(const ItemMaster& item, int count, CharacterData* character, const RankUpAction& rankupAction) {
    // Multiplied in 64 bits because a large stack can pass the range of int: 50000 times 50000 is
    // 2500000000, above 2147483647. Saturate() then brings the product back to an int, and grow()
    // treats its sum the same way.
    const int amount = Saturate(int64_t{item.effectParam} * count);
    const auto grow = [amount](int& field) { field = Saturate(int64_t{field} + amount); };
    switch (item.effect) {
        case Effect::HP:
            if (item.target == Target::Character) return Heal(*character, item, count);
            if (item.target != Target::All) return false;
            // Fallen members are skipped one by one, and the sound is played whoever was healed.
            for (CharacterData* member : LiveSave().sugorokuData.GetCharacterData())
                Heal(*member, item, count);
            return true;
        case Effect::Gold: LiveSave().playerData.AddGold(amount); return true;
        case Effect::Crystal: LiveSave().playerData.AddCrystal(amount); return true;
        case Effect::Revival: Revive(*character, item.effectParam); return true;
        case Effect::Exp: Teach(*character, amount, rankupAction); return true;
        case Effect::Rank: grow(character->addRank); return true;
        case Effect::MaxHP:
            grow(character->bonusHp);
            // Outside a run the character is filled up to the total, read after the bonus has
            // grown. During a run the current HP stays as it is.
            if (!IsRunInPlay()) character->SetHP(character->TotalHP());
            return true;
        case Effect::MaxMP: grow(character->bonusMp); return true;
        case Effect::MaxCost: grow(character->cost); return false;
        default: return false;
    }
}

std::vector<int> ChestCells(const QuestMaster& quest) {
    return SugorokuMaster::GetTreasureListCount(quest.sugorokuMapId, LiveSave().sugorokuData.questLevel);
}

}  // namespace

void Use(const ItemData& itemData, int count, CharacterData* charaData, const RankUpAction& rankupAction) {
    const ItemMaster& item = Row(itemData.ItemId());
    // Growth items ignore charaData and go to the character they are bound to. If there is none,
    // the next check ends the use before anything is taken.
    CharacterData* character = IsGrowth(item.effect) ? BoundCharacter(item) : charaData;
    // A count below 1 must stop here, since the negated count passed to AddItemCount() would
    // otherwise add items.
    if (count < 1 || itemData.Count() < count || (NeedsCharacter(item) && !character)) return;

    LiveSave().itemDataList.AddItemCount(itemData.ItemId(), -count);
    if (Apply(item, count, character, rankupAction)) item.PlaySE();
}

std::optional<MapCell> UseGetTreasure() {
    const QuestMaster* quest = QuestMaster::GetCurrentQuestMaster();
    if (!quest) return std::nullopt;
    return QuestDataList::LotteryNotGotChest(quest->ID, LiveSave().sugorokuData.questLevel,
                                             ChestCells(*quest));
}

int GetNotGotChestCount() {
    const QuestMaster* quest = QuestMaster::GetCurrentQuestMaster();
    if (!quest) return 0;
    const int level = LiveSave().sugorokuData.questLevel;
    return static_cast<int>(QuestDataList::GetNotGotChestList(quest->ID, level, ChestCells(*quest)).size());
}

bool CanUseState(int itemId) {
    const ItemMaster& item = Row(itemId);
    // Outside a run the Sugoroku bit is masked off. If that bit were 2, a useTiming of 3 would
    // leave 1 and stay usable, while a useTiming of 2 would leave 0 and be refused.
    const int timings =
        IsRunInPlay() ? item.useTiming : item.useTiming & ~ToInt(ItemMaster::UseTimingType::Sugoroku);
    if (timings == 0) return false;
    if (item.IsFixedTargetCharacter()) {
        const CharacterData* owner = BoundCharacter(item);
        if (!owner || owner->IsDead()) return false;
    }
    return item.effect != Effect::GetTreasure || GetNotGotChestCount() > 0;
}

bool CanUse(int itemId, const CharacterData& charaData) {
    switch (Row(itemId).effect) {
        // Healing wants someone hurt but standing and revival someone fallen, so no character
        // qualifies for both.
        case Effect::HP: return !charaData.IsMaxHP(0) && !charaData.IsDead();
        case Effect::Revival: return charaData.IsDead();
        case Effect::Exp: return charaData.CanRankUp() && !charaData.IsDead();
        default: return true;
    }
}

bool IsCountSelect(int itemId) {
    // Revive() works from effectParam alone and takes no count, so using several at once would
    // gain nothing.
    return Row(itemId).effect != Effect::Revival;
}

bool IsSelectChara(int itemId) {
    return Row(itemId).target == Target::Character;
}

bool IsConfirm(int itemId) {
    // The opposite of IsSelectChara(), so each item leads either to the choice of a character or
    // to a confirmation.
    return !IsSelectChara(itemId);
}

std::vector<ItemData*> GetUseItemList() {
    std::vector<ItemData*> held;
    for (ItemData& item : LiveSave().itemDataList.itemDataList) {
        if (item.Count() > 0) held.push_back(&item);
    }
    // Stable, so items with equal sortOrder keep the save's order: A, B and C with orders 2, 1 and
    // 2 come out as B, A, C.
    std::ranges::stable_sort(held, {}, [](const ItemData* item) { return Row(item->ItemId()).sortOrder; });
    return held;
}

bool HaveCanUseItem() {
    const auto isUsable = [](const ItemData* item) { return CanUseState(item->ItemId()); };
    // CanUse() is not asked here. With everyone at full HP a healing item can still make this
    // true, while GetCanUseItemList() leaves it out.
    return !CharactersAtHand().empty() && std::ranges::any_of(GetUseItemList(), isUsable);
}

std::vector<ItemData*> GetCanUseItemList() {
    const std::vector<CharacterData*> characters = CharactersAtHand();
    std::vector<ItemData*> usable;
    for (ItemData& item : LiveSave().itemDataList.itemDataList) {
        const auto gains = [&](const CharacterData* character) { return CanUse(item.ItemId(), *character); };
        if (CanUseState(item.ItemId()) && std::ranges::any_of(characters, gains)) usable.push_back(&item);
    }
    return usable;
}

}  // namespace Ombrisel2::UseItem
