/*
 * Reads an enemy's row and picks a battle tip with the help of the live save.
 */
#include "data/master/EnemyMaster.h"

#include "core/util/ExMethod.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {

bool EnemyMaster::Set(CellReader& cells) {
    cells.Read(ID, charaId, charaFigureEquip);
    // Figure and equipment columns alternate, one pair per troop slot.
    for (int i = 0; i < troopSlotCount; ++i) cells.Read(troopFigure[i], troopFigureEquip[i]);
    // Read only to step past its column, so that `bgmID` gets the next one.
    std::string unusedColumn;
    return cells.Read(equipRare, troopLogic, troopFigureCount, aiType, expMul, mission, stageShape,
                      battlePanelObject, rndAppearItem, unusedColumn, bgmID, tips, bgTheme);
}

int EnemyMaster::GetTips() const {
    const int previous = LiveSave().battleData.tips;
    int chosen = previous;
    // The last tip in shuffled order that differs from the previous one wins. After 7, the order
    // 9, 7, 8 gives 8, and three times 7 gives 7 again.
    for (const int tip : ExMethod::Shuffle(tips)) {
        if (tip != previous) chosen = tip;
    }
    return chosen;
}

}  // namespace Ombrisel2
