/*
 * Answers what a battle needs to know before it starts: who may fight, which escape card applies,
 * and how a troop is summed up for display. The answers are worked out afresh from the master
 * data, the save and the running quest, and nothing is written back.
 */
#include "questboard/versus/VsRules.h"

#include "core/util/Find.h"
#include "core/util/RankList.h"
#include "data/global/GlobalData.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2 {
namespace {

/// It is never used up. The card of each quest level follows it.
constexpr int generalEscapeCard = 2000;
constexpr size_t mostEquipCategories = 5;

// The fighter is forced until the quest is cleared. With UntilLevelCleared, that also holds on
// each level not yet cleared, even if the quest itself counts as cleared.
bool IsFighterForced() {
    const SaveData& save = LiveSave();
    const QuestMaster& quest = Masters().questMaster.Get(save.sugorokuData.questId);
    if (quest.bossCondition == QuestMaster::BossCondition::UntilLevelCleared &&
        QuestDataList::GetCurrentData().clearCount == 0)
        return true;
    return !save.questInfoList.IsClear(quest.ID);
}

void AddOnce(std::vector<std::string>& names, std::string name) {
    if (!Contains(names, name)) names.push_back(std::move(name));
}

}  // namespace

std::vector<CharacterData*> VsRules::Candidates(const SugorokuMaster& row) {
    const SugorokuData& run = SugorokuSystem::Run();
    // Counted from 1, so 2 means the party member at index 1. A value of 0 or one beyond the
    // party's size forces nobody.
    const int place = row.battleCorrect[SugorokuMaster::BattleCorrectType::Character];
    if (place > 0 && place <= Define::maxPartyCharacter && IsFighterForced()) {
        // A forced member is returned even when dead. If the place is empty, the choice falls back
        // to the whole party.
        if (CharacterData* forced = run.GetPartyCharacterData(place - 1)) return {forced};
    }
    std::vector<CharacterData*> members = run.GetCharacterData();
    // A story may call for a battle when everyone has fallen, and someone has to stand in it.
    if (!std::ranges::all_of(members, &CharacterData::IsDead))
        std::erase_if(members, std::mem_fn(&CharacterData::IsDead));
    return members;
}

std::optional<EscapeCard> VsRules::FindEscapeCard(const SugorokuPanelMaster& panel, bool fromCutScene) {
    using enum SugorokuPanelMaster::EffectType;
    const bool isGuard = panel.effect == CheckPoint || panel.effect == Goal;
    // No card at a checkpoint's or goal's guard, in a battle from a cut-scene, or on a level that
    // has not been cleared yet.
    if (isGuard || fromCutScene || QuestDataList::GetCurrentData().clearCount == 0) return std::nullopt;
    if (LiveSave().itemDataList.GetItemCount(generalEscapeCard) > 0)
        return EscapeCard{generalEscapeCard, false};
    // Level 3 gives card 2003. Whether the player owns one is not tested here, unlike for the
    // general card.
    return EscapeCard{generalEscapeCard + SugorokuSystem::Run().questLevel, true};
}

// Ranks equipment categories by the number of units that carry them, adding up entries of the same
// category. Entries without equipment or without units are left out.
std::vector<int> VsRules::EquipCategories(const TroopData& troop) {
    RankList units;
    for (const TroopFigureData& entry : troop.troopData) {
        const EquipMaster* equip = entry.GetEquipMaster();
        if (equip && entry.FigureCountAll() > 0) units.Add(equip->categoryID, entry.FigureCountAll());
    }
    std::vector<int> categories;
    for (const KeyVal& count : units.Ranking(false)) categories.push_back(count.Key);
    // The minimum matters: resizing a list of 3 straight to 5 would pad it with zeros as if they
    // were categories.
    categories.resize(std::min(categories.size(), mostEquipCategories));
    return categories;
}

TroopLists VsRules::ListTroop(const TroopData& troop, bool isPlayer) {
    // Sorts a copy, so the troop keeps its own order. Entries of equal size stay in that order
    // among themselves.
    std::vector<TroopFigureData> entries(troop.troopData.begin(), troop.troopData.end());
    std::erase_if(entries, [](const TroopFigureData& entry) { return entry.FigureCountAll() == 0; });
    std::ranges::stable_sort(entries, std::greater(), &TroopFigureData::FigureCountAll);

    TroopLists lists;
    for (const TroopFigureData& entry : entries) {
        const FigureMaster& figure = Masters().figureMaster.Get(entry.figureId);
        lists.figures.push_back(fmt::format("{}[{}]", figure.GetName(), figure.GetElementText("")));

        const EquipMaster* equip = entry.GetEquipMaster();
        // Skips the spell as well, so a figure without equipment adds only its own name.
        if (!equip) continue;
        // Only the player's pieces have enhancement levels to look up; a foe's are named as level
        // 0.
        const EquipData* owned = isPlayer ? entry.GetEquipData() : nullptr;
        AddOnce(lists.equipment, equip->GetNameText(owned ? owned->Enhance() : 0));
        if (const SpellMaster* spell = entry.GetSpellMaster()) AddOnce(lists.spells, spell->GetName());
    }
    return lists;
}

}  // namespace Ombrisel2
