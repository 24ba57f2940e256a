/*
 * Decides which figures a character can use, how they are ordered, and which numbers describe a
 * unit. UsableFigures builds a list of ids in the form that NextSort and Sorted take. Everything
 * is read from the live save and the master tables, and nothing here writes to them.
 */
#include "menus/party/TroopRules.h"

#include <algorithm>

#include "data/global/GlobalData.h"

namespace Ombrisel2 {

namespace TroopRules {
namespace {

/// `None` for an order that is not by an element.
FigureElement ElementOf(FigureSortType type) {
    if (type < FigureSortType::PAtk || type > FigureSortType::MpFall) return FigureElement::None;
    // PAtk is 2 in the enum, so MAtk, which is 3, gives 3 - 2 + 1 = 2, the second element. Both
    // enums have to keep the same order for this.
    return static_cast<FigureElement>(ToInt(type) - ToInt(FigureSortType::PAtk) + 1);
}

bool CanSort(FigureSortType type, const std::vector<int>& figureIds) {
    const FigureElement element = ElementOf(type);
    return element == FigureElement::None || std::ranges::any_of(figureIds, [&](int id) {
               return Masters().figureMaster.Get(id).GetElementIdx(element).has_value();
           });
}

int SortKey(const TroopFigureData& figure, FigureSortType type) {
    // Dereferenced at once, so only unlocked figures can be given a key.
    const int level = LiveSave().unlockFigureData.GetUnlockFigureLevelData(figure.figureId)->UnlockMaxLevel();
    switch (type) {
        case FigureSortType::Troop: return figure.FigureCountAll();
        case FigureSortType::MaxLevel: return level;
        case FigureSortType::MaxHP: return figure.GetFigureHP(level);
        case FigureSortType::MaxMP: return figure.GetFigureMP(level);
        case FigureSortType::MaxCost: return figure.GetFigureMaster()->Cost(level);
        case FigureSortType::Guard: return figure.GetFigureGuard();
        case FigureSortType::Critical: return figure.GetFigureCritical();
        case FigureSortType::Hit: return figure.GetFigureHit();
        // The orders by element end here. Get never does, as Sorted returns before it asks for a
        // key.
        default: return figure.GetElementFromID(ElementOf(type), level).value;
    }
}

}  // namespace

std::vector<int> UsableFigures(const CharacterMaster& character) {
    std::vector<int> ids;
    for (const UnlockFigureLevelData& unlocked : LiveSave().unlockFigureData.unlockFigures) {
        const FigureMaster& figure = *unlocked.GetFigureMaster();
        // A figure that belongs to no character passes for everyone. The order of the save's list
        // is kept, and the order Get relies on it.
        if (!figure.IsCharacterFigure() || figure.nameId == character.nameId) ids.push_back(figure.ID);
    }
    return ids;
}

FigureSortType NextSort(FigureSortType type, const std::vector<int>& figureIds) {
    do {
        // Steps before it tests, so the current order is left first. After Hit, 17, comes (17 + 1)
        // % 18 = 0, Troop, which always passes and so ends the loop.
        type = static_cast<FigureSortType>((ToInt(type) + 1) % ToInt(FigureSortType::Max));
    } while (!CanSort(type, figureIds));
    return type;
}

std::vector<int> Sorted(std::vector<int> figureIds, FigureSortType type, const TroopData& troop) {
    if (type == FigureSortType::Get) return figureIds;
    std::ranges::sort(figureIds, {}, [&](int id) {
        const TroopFigureData* entry = troop.Find(id);
        // A figure the troop lacks is measured by a new entry for its id, so it still gets a
        // place.
        const TroopFigureData figure = entry ? *entry : TroopFigureData(id);
        // False sorts before true, which puts the character's figures in front, and the minus sign
        // puts larger keys first. The id settles ties, as this sort does not keep the order of
        // equal items.
        return std::tuple(!figure.GetFigureMaster()->IsCharacterFigure(), -SortKey(figure, type), id);
    });
    return figureIds;
}

int StepLevel(int figureId, int level, int step) {
    for (int tries = 0; tries < Define::maxFigureLevel; ++tries) {
        // Counts from 0 for the remainder, then from 1 again. Adding the maximum keeps it from
        // going negative: level 1 with step -1 gives the highest level. If no level is unlocked,
        // the tries run out back at the level given.
        level = (level - 1 + step + Define::maxFigureLevel) % Define::maxFigureLevel + 1;
        if (LiveSave().unlockFigureData.IsUnlock(figureId, level)) break;
    }
    return level;
}

FigureStats StatsOf(const TroopFigureData& figure, int level) {
    const auto strength = [&](int slot) {
        const FigureMaster::Element element = figure.GetElement(slot, level);
        return element.ID == FigureElement::None ? 0 : element.value;
    };
    // The order has to match FigureStat, whose values are the indexes into this array.
    return {strength(0),
            strength(1),
            strength(2),
            figure.GetFigureHP(level),
            figure.GetFigureMP(level),
            figure.GetFigureMaster()->Cost(level),
            figure.GetFigureGuard(),
            figure.GetFigureHit(),
            figure.GetFigureCritical()};
}

}  // namespace TroopRules

}  // namespace Ombrisel2
