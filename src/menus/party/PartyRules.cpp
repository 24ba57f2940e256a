/*
 * Orders characters and figures for the party screens and decides who may or must be in a party.
 * Characters are passed as ids and looked up in the live save when their data is needed. The
 * functions return new lists, except ToggleMember, which edits the caller's party.
 */
#include "menus/party/PartyRules.h"

#include <algorithm>

#include "data/global/GlobalData.h"

namespace Ombrisel2 {

namespace PartyRules {
namespace {

// Types without a number of their own, such as New, give 0 for every character, so the stable sort
// in Sorted leaves the list as it came.
int SortKey(const CharacterData& character, CharacterSortType type, int troopIndex) {
    switch (type) {
        case CharacterSortType::Rank: return character.rank;
        case CharacterSortType::HP: return character.TotalHP(troopIndex);
        case CharacterSortType::MP: return character.TotalMP(troopIndex);
        case CharacterSortType::Cost: return character.cost;
        default: return 0;
    }
}

bool IsCleared(const QuestMaster& quest, int questLevel) {
    // Most conditions are judged for the quest as a whole, whatever the level. UntilLevelCleared
    // looks at the record of this one level, and a missing record counts as not cleared.
    if (quest.bossCondition != QuestMaster::BossCondition::UntilLevelCleared) {
        return LiveSave().questInfoList.IsClear(quest.ID);
    }
    const QuestData* record = LiveSave().questDataList.Find(quest.ID, questLevel);
    return record && record->clearCount > 0;
}

}  // namespace

std::vector<int> BaseOrder(const SugorokuData& run, bool partyOnly) {
    std::vector<int> ids;
    for (const CharacterData& character : LiveSave().characterDataList.characterData) {
        // Tests whether a place exists, not its value, so the leader at index 0 counts as a
        // member.
        if (!partyOnly || run.FindIndexCharacterInParty(character.characterId))
            ids.push_back(character.characterId);
    }
    std::ranges::sort(ids, {}, [&](int id) {
        const std::optional<int> place = run.isPlay ? run.FindIndexCharacterInParty(id) : std::nullopt;
        // Those outside the party share a place just past its last index, so they follow by id.
        // With ids 1, 3, 5, 7 and the party 7, 3 the order is 7, 3, 1, 5.
        return std::pair(place.value_or(Define::maxPartyCharacter), id);
    });
    return ids;
}

std::vector<int> Sorted(std::vector<int> characterIds, CharacterSortType type, int troopIndex) {
    // Every id has to exist in the save, because the lookup is dereferenced directly.
    std::ranges::stable_sort(characterIds, std::greater(), [&](int id) {
        return SortKey(*LiveSave().characterDataList.GetCharacterData(id), type, troopIndex);
    });
    return characterIds;
}

std::vector<int> FixedMembers(int questId, int questLevel) {
    const QuestMaster& quest = Masters().questMaster.Get(questId);
    // A first entry of 0 means that the quest prescribes no party.
    if (quest.fixMember[0] == 0 || IsCleared(quest, questLevel)) return {};
    std::vector<int> members(quest.fixMember.begin(), quest.fixMember.end());
    // Characters that the save lacks are dropped, so the result can be shorter than the prescribed
    // party.
    std::erase_if(members, [](int id) { return !LiveSave().characterDataList.GetCharacterData(id); });
    return members;
}

void ToggleMember(std::vector<int>& party, int characterId) {
    const auto member = std::ranges::find(party, characterId);
    if (member == party.end()) {
        // A full party is left as it is, without any sign to the caller.
        if (std::ssize(party) < Define::maxPartyCharacter) party.push_back(characterId);
    } else if (member == party.begin()) {
        // The first member is the leader. From 4, 9, 2, toggling 9 leaves 4, 2, while toggling 4
        // leaves nobody.
        party.clear();
    } else {
        party.erase(member);
    }
}

std::vector<TroopFigureData> FiguresInUse(const TroopData& troop) {
    // These are copies, so changing the result does not change the troop's own entries.
    std::vector<TroopFigureData> figures(troop.troopData.begin(), troop.troopData.end());
    std::erase_if(figures, [](const TroopFigureData& entry) { return entry.FigureCountAll() == 0; });
    std::ranges::sort(figures, {}, [](const TroopFigureData& entry) {
        // False sorts before true, hence the negation that puts the character's own figure first.
        // Counts are negated to put the largest first, and ids settle ties: figures 8 and 3 with
        // five units each come out as 3, 8.
        return std::tuple(!entry.GetFigureMaster()->IsCharacterFigure(), -entry.FigureCountAll(),
                          entry.figureId);
    });
    return figures;
}

}  // namespace PartyRules

}  // namespace Ombrisel2
