/*
 * Keeps a troop's figure entries in order of id and adds up their numbers for the whole army.
 * Entries are found or made through `InsertFigure`, and most totals run one getter of
 * `TroopFigureData` over the entries through `Sum`. An entry without units may stay in the list,
 * since it adds 0 to those totals.
 */
#include "data/save/TroopData.h"

#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

int Sum(const TroopData& troop, int (TroopFigureData::*value)() const) {
    int sum = 0;
    for (const TroopFigureData& entry : troop.troopData) sum = SaturatingAdd(sum, (entry.*value)());
    return sum;
}

}  // namespace

const TroopFigureData* TroopData::Find(int figureId) const {
    return FindBy(troopData, &TroopFigureData::figureId, figureId);
}

TroopFigureData& TroopData::InsertFigure(int figureId) {
    if (TroopFigureData* found = FindBy(troopData, &TroopFigureData::figureId, figureId)) return *found;
    // The new entry goes before the first greater id, or at the end if there is none: among 2, 5
    // and 9, a 7 goes before the 9. Inserting into a list leaves references to the other entries
    // valid.
    const auto later = std::ranges::find_if(
        troopData, [&](const TroopFigureData& entry) { return entry.figureId > figureId; });
    return *troopData.emplace(later, figureId);
}

void TroopData::AddFigureData(const TroopFigureData& figureData) {
    TroopFigureData& entry = InsertFigure(figureData.figureId);
    for (int level = 1; level <= Define::maxFigureLevel; ++level)
        entry.AddFigureCount(level, figureData.FigureCount(level));
    // The equipment is replaced even when the added data carries none.
    entry.equipId = figureData.equipId;
}

int TroopData::TotalCost() const {
    return Sum(*this, &TroopFigureData::GetCost);
}

int TroopData::TotalHP() const {
    return Sum(*this, &TroopFigureData::GetHP);
}

int TroopData::TotalMP(int bonusMP) const {
    // The bonus joins before the floor at 0, so it can make up for a negative sum: 10 with -4
    // gives 6, while 10 with -12 gives 0.
    return std::max(SaturatingAdd(bonusMP, Sum(*this, &TroopFigureData::GetMP)), 0);
}

int TroopData::TotalDefaultMP() const {
    return std::max(Sum(*this, &TroopFigureData::GetDefaultMP), 0);
}

int TroopData::FigureCountAll() const {
    return Sum(*this, &TroopFigureData::FigureCountAll);
}

ElementCounts TroopData::AttributeCount() const {
    ElementCounts counts{};
    for (const TroopFigureData& entry : troopData)
        std::ranges::transform(counts, entry.AttributeCount(), counts.begin(), std::plus{});
    return counts;
}

std::vector<ElementCount> TroopData::SortAttributeCount() const {
    const ElementCounts counts = AttributeCount();
    std::vector<ElementCount> sorted;
    for (size_t element = 0; element < counts.size(); ++element) {
        if (counts[element] > 0) sorted.push_back({static_cast<FigureElement>(element), counts[element]});
    }
    // A stable sort leaves equal counts in the order of the enumeration, so the result is the same
    // each time: counts of 3, 5 and 3 put the second element first, then the first and the third.
    std::ranges::stable_sort(sorted, std::greater{}, &ElementCount::units);
    return sorted;
}

bool TroopData::IsValidFigureCount() const {
    const int units = FigureCountAll();
    return units >= minFigureCount && units <= maxFigureCount;
}

bool TroopData::IsValidCharacter(const CharacterData& character) const {
    // Figure and character have separate ids, so they are matched by the name id that both tables
    // carry.
    const int characterName = Masters().characterMaster.Get(character.characterId).nameId;
    for (const TroopFigureData& entry : troopData) {
        const FigureMaster& figure = Masters().figureMaster.Get(entry.figureId);
        // The first matching entry decides. One that is left with no units gives false, while a
        // troop without such an entry passes.
        if (figure.IsCharacterFigure() && figure.nameId == characterName) return entry.FigureCountAll() == 1;
    }
    return true;
}

int TroopData::GetCharacterFigureLevel() const {
    for (const TroopFigureData& entry : troopData) {
        // An entry without units has no lowest level and is passed over. Of several character
        // figures with units, the one with the lowest figure id counts.
        const std::optional<int> level = entry.GetMinLevel();
        if (level && Masters().figureMaster.Get(entry.figureId).IsCharacterFigure()) return *level;
    }
    return 0;
}

}  // namespace Ombrisel2
