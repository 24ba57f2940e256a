/*
 * Sets up the save of a new game and keeps or drops the snapshot that is written while saving is
 * locked.
 */
#include "data/global/GlobalData.h"

namespace Ombrisel2 {

void GlobalData::InitializeDefault() {
    constexpr std::array firstFigures{1, 2};
    constexpr int firstCharacter = 1;
    constexpr int firstQuest = 1;

    // A snapshot left from the former game would otherwise be written in place of the new save.
    tmpSaveData.reset();
    saveData = {};
    for (const int figureId : firstFigures) saveData.unlockFigureData.Insert(figureId, 1);
    saveData.playerData.SetUnlockChapter(0);
    saveData.playerData.SetGold(0);
    saveData.playerData.SetCrystal(0);
    saveData.playerData.startTime = Now();
    saveData.characterDataList.Insert(firstCharacter);
    saveData.questInfoList.SetNew(firstQuest, true);
}

void GlobalData::CloneSaveData(bool clone) {
    if (clone)
        tmpSaveData = saveData.Clone();
    else
        tmpSaveData.reset();
}

}  // namespace Ombrisel2
