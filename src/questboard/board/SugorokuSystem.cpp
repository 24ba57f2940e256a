/*
 * Passes cell marks on to one of two save records, the run's temporary data or the quest level's
 * kept data, and finds the panel under the piece and the detail menus by number.
 */
#include "questboard/board/SugorokuSystem.h"

#include "core/screen/CreatePrefab.h"
#include "questboard/board/SugorokuMap.h"

namespace Ombrisel2::SugorokuSystem {

bool IsRunBit(MapCell cell, PanelBit bit) {
    return QuestDataList::GetTmpData().IsBit(cell.x, cell.y, bit);
}

void SetRunBit(MapCell cell, PanelBit bit) {
    QuestDataList::GetTmpData().SetBit(cell.x, cell.y, bit);
}

bool IsKeptBit(MapCell cell, PanelBit bit) {
    return QuestDataList::GetCurrentData().IsBit(cell.x, cell.y, bit);
}

void SetKeptBit(MapCell cell, PanelBit bit) {
    QuestDataList::GetCurrentData().SetBit(cell.x, cell.y, bit);
}

const SugorokuPanelMaster* GetCurrentPanelMaster() {
    const SugorokuMap* map = SugorokuMap::instance();
    return map ? map->GetCurrentPanelMaster() : nullptr;
}

Node* CreateDetail(int menuId) {
    // The number is padded to two digits: 3 opens PanelDetail03, 12 opens PanelDetail12.
    return CreatePrefab::CreateMenu(fmt::format("PanelDetail{:02}", menuId));
}

}  // namespace Ombrisel2::SugorokuSystem
