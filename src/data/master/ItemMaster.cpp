/*
 * Works out how much an item gives for a character and a count, and puts that amount into its
 * texts. The description and the texts before and after use all take their arguments from
 * `GetTextArg`, which calls `GetEffectParam`, so they share one formula. `target` serves both as a
 * kind of target and as the number of a bound character.
 */
#include "data/master/ItemMaster.h"

#include "core/sound/SEPlayer.h"
#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {

bool ItemMaster::Set(CellReader& cells) {
    return cells.Read(ID, nameID, iconSprite, shopReleaseChapter, gold, crystal, category, useTiming,
                      description, sortOrder, effect, effectParam, target, textBefore, textAfter, SE,
                      effectMulData);
}

float ItemMaster::GetEffectMul(int characterId) const {
    // An id outside 1 to 6 gets the full effect, and `GetDescriptionText` relies on this when it
    // passes 0. Inside the range, 150 percent gives 1.5.
    if (characterId < 1 || characterId > std::ssize(effectMulData)) return 1;
    return static_cast<float>(effectMulData[characterId - 1]) / 100;
}

float ItemMaster::GetEffectParam(int characterId, int count) const {
    // The count multiplies the amount before the share does: the other order can land a hair below a
    // whole number, which the heal then truncates.
    return GetEffectMul(characterId) * (static_cast<float>(count) * static_cast<float>(effectParam));
}

bool ItemMaster::IsFixedTargetCharacter() const {
    // What remains is a character's id plus one: a target of 3 binds the item to character 2.
    return target != TargetType::None && target != TargetType::Character && target != TargetType::All;
}

bool ItemMaster::CanUseAll() const {
    constexpr std::array bulkCategories{3, 5};
    return Contains(bulkCategories, category);
}

std::string ItemMaster::GetNameText() const {
    return TextMaster::GetText(nameID);
}

std::string ItemMaster::GetDescriptionText() const {
    return TextMaster::GetTextWith(description, GetTextArg(1, 0));
}

std::string ItemMaster::GetBeforeText(int useCount, int characterId) const {
    return TextMaster::GetTextWith(textBefore, GetTextArg(useCount, characterId));
}

std::string ItemMaster::GetAfterText(int useCount, int characterId) const {
    return TextMaster::GetTextWith(textAfter, GetTextArg(useCount, characterId));
}

std::array<std::string, 2> ItemMaster::GetTextArg(int useCount, int characterId) const {
    const CharacterMaster* bound =
        IsFixedTargetCharacter() ? Masters().characterMaster.Find(FixedTargetCharacterId()) : nullptr;
    // At 150 percent, 3 items of amount 5 give 22.5, shown as 22. The target is shown as its
    // number when the item is not bound or the character has no row.
    return {std::to_string(Truncate(GetEffectParam(characterId, useCount))),
            bound ? bound->GetName() : std::to_string(ToInt(target))};
}

void ItemMaster::PlaySE() const {
    if (!SE.empty()) SEPlayer::Play(SE);
}

}  // namespace Ombrisel2
