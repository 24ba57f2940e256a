/*
 * Resolves the labels on a quest map to their rows in the board's layout, and from there to panel
 * types, enemies and chests. A map cell gives a label for the quest level, the label finds a row,
 * and the row's arrays hold the candidates that a roll picks from. The chest lists skip the roll
 * and go by the first candidate.
 */
#include "data/master/SugorokuMaster.h"

#include "data/global/GlobalData.h"
#include "engine/base/RunStatic.h"

namespace Ombrisel2 {
namespace {

// One counter for every row read, whichever board it is for, so the key says nothing of a row's
// place in its own file.
RunStatic<int> nextKey{0};

struct Chest {
    int cellIndex;
    QuestMaster::TreasureType type;
};

/// A cell is a chest when the first of its panel types is one, whatever a run draws for it.
std::vector<Chest> FindChests(int mapId, int questLevel) {
    const std::vector<QuestMapMaster::MapInfo>& cells = QuestMapMaster::OfBoard(mapId).mapInfo;
    const ParamLoader<SugorokuMaster>& layout = Masters().sugorokuMasterList.Get(mapId);

    std::vector<Chest> chests;
    for (int index = 0; index < std::ssize(cells); ++index) {
        const SugorokuMaster* row = General::FindFromPanelID(layout, cells[index].StageData(questLevel));
        // A label without a row, or a panel id without an entry, leaves the cell out instead of
        // failing.
        const SugorokuPanelMaster* panel =
            row ? Masters().sugorokuPanelMaster.Find(row->panelType[0]) : nullptr;
        if (panel && panel->IsTreasure())
            chests.push_back({index, static_cast<QuestMaster::TreasureType>(panel->effectParam)});
    }
    return chests;
}

}  // namespace

bool SugorokuMaster::Set(CellReader& cells) {
    ID = (*nextKey)++;
    return cells.Read(sugorokuId, panelId, panelType, battleCorrect, cutScene, cutScenePlayCount, warpTarget,
                      openCondition, enemy, replacePanel);
}

int SugorokuMaster::GetPanelID(const General::Randomizer& randomizer) const {
    // `panelType` has as many entries as `panelRate`, so an index drawn from the rates fits.
    return panelType[General::GetRate(Define::panelRate, randomizer)];
}

int SugorokuMaster::GetEnemyID(int x, int y) const {
    return enemy[General::IndexOfRoll(Define::panelRate, SugorokuData::GetEnemyRand(x, y))];
}

std::vector<int> SugorokuMaster::GetTreasureListCount(int mapId, int questLevel) {
    std::vector<int> indexes;
    for (const Chest& chest : FindChests(mapId, questLevel)) indexes.push_back(chest.cellIndex);
    return indexes;
}

std::vector<int> SugorokuMaster::GetTreasureList(int questId, int questLevel) {
    const QuestMaster& quest = Masters().questMaster.Get(questId);
    std::vector<int> equipIds;
    for (const Chest& chest : FindChests(quest.sugorokuMapId, questLevel)) {
        if (QuestMaster::IsEquipTreasure(chest.type)) equipIds.push_back(quest.GetTreature(chest.type, 0));
    }
    return equipIds;
}

const SugorokuMaster* General::FindFromPanelID(const ParamLoader<SugorokuMaster>& layout,
                                               std::string_view panelId) {
    return FindBy(layout, &SugorokuMaster::panelId, panelId);
}

const SugorokuMaster* General::FindRowOfCell(const ParamLoader<SugorokuMaster>& layout,
                                             const QuestMapMaster::MapInfo& cell, int questLevel) {
    if (cell.IsNone()) return nullptr;
    const SugorokuMaster* row = FindFromPanelID(layout, cell.StageData(questLevel));
    // Level 2 reads `replacePanel[1]`; a level outside the array keeps the row.
    if (row && questLevel >= 1 && questLevel <= std::ssize(row->replacePanel)) {
        const std::string& replacement = row->replacePanel[questLevel - 1];
        // The swap is made once: the new row's own replacements are not followed. A replacement
        // label without a row gives null, not the old row.
        if (replacement != SugorokuMaster::noReplacement) row = FindFromPanelID(layout, replacement);
    }
    return row;
}

}  // namespace Ombrisel2
