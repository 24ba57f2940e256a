/*
 * Fills one side's card from a character and its troop, for the player and the enemy alike.
 * SetCharacterInfo and SetEnemyInfo pick the troop and the starting MP, then share ShowCharacter
 * for the character's values and ShowTroop for the lists and icons. The character isn't
 * remembered, so a change of fighter or troop needs a new call.
 */
#include "questboard/versus/VsSide.h"

#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "questboard/ScreenTexts.h"
#include "questboard/board/SugorokuSystem.h"
#include "questboard/versus/VsRules.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {
namespace {

constexpr int leastSecretHP = 1000;

std::string HPText(int hp) {
    return hp >= leastSecretHP ? "???" : std::to_string(hp);
}

}  // namespace

void VsScreenTroopInfo::Show(std::span<const std::string> entries) {
    // A span's first() needs a count within its size, hence the smaller of the two: 5 entries in 3
    // rows give the first 3.
    const auto shown = entries.first(std::min<size_t>(entries.size(), rows));
    list->SetText(shown.empty() ? "-" : fmt::to_string(fmt::join(shown, "\n")));
}

void VsScreenTroopInfo::Bind(Binder& binder) {
    BIND_FIELDS(binder, list);
    binder.Read(rows, "rows", Bounds::slots);
}

void VsSide::SetCharacterInfo(const CharacterData& character, int troopIndex) {
    ShowCharacter(character, troopIndex, character.DefaultMP(troopIndex));
    ShowTroop(*character.GetTroop(troopIndex), true);
    // Compared by address, so the caller must pass the run's own object; an equal copy would not
    // count as the leader.
    leaderLabel->SetActive(&character == SugorokuSystem::Run().GetLeaderCharacterData());
}

void VsSide::SetEnemyInfo(const CharacterData& enemy) {
    ShowCharacter(enemy, 0, 0);
    ShowTroop(enemy.troopData, false);
}

// A number outside 0 to 3 hides all the pages.
void VsSide::ShowPage(int shown) {
    for (int i = 0; i < pageCount; ++i) page[i]->SetActive(i == shown);
}

void VsSide::Bind(Binder& binder) {
    BIND_FIELDS(binder, face, charaName, rank, hp, mp, equipment, hpBar, leaderLabel, elements, page);
    BIND_FIELDS(binder, figureList, equipList, spellList);
}

void VsSide::ShowCharacter(const CharacterData& character, int troopIndex, int startMP) {
    const CharacterMaster& master = Masters().characterMaster.Get(character.characterId);
    const int totalHP = character.TotalHP(troopIndex);
    face->SetImage(master.spriteName);
    charaName->SetText(master.GetName());
    rank->SetText(std::to_string(character.rank));
    // HP above the chosen troop's total is shown as that total: 120 of 100 reads 100/100.
    hp->SetText(fmt::format("{}/{}", HPText(std::min(character.hp, totalHP)), HPText(totalHP)));
    hpBar->SetValue(character.HPRate(troopIndex));
    mp->SetText(FractionText(startMP, character.TotalMP(troopIndex)));
}

void VsSide::ShowTroop(const TroopData& troop, bool isPlayer) {
    const std::vector<ElementCount> counts = troop.SortAttributeCount();
    elements->Fill(static_cast<int>(counts.size()), [&](Node* cell, int index) {
        cell->RequireInChildren<Sprite>().SetImage(ElementSprite(counts[index].element));
        cell->RequireInChildren<Label>().SetText(std::to_string(counts[index].units));
    });

    std::string icons;
    for (const int category : VsRules::EquipCategories(troop)) icons += EquipCategoryIcon(category);
    equipment->SetText(icons.empty() ? "-" : icons);

    const TroopLists lists = VsRules::ListTroop(troop, isPlayer);
    figureList->Show(lists.figures);
    equipList->Show(lists.equipment);
    spellList->Show(lists.spells);
}

std::string EquipCategoryIcon(int category) {
    return fmt::format("iEquip{:02} ", category);
}

}  // namespace Ombrisel2
