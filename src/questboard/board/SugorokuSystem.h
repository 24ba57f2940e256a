#pragma once

#include "data/global/GlobalData.h"
#include "data/save/BoardWays.h"

namespace Ombrisel2 {

class Node;

using PanelEffect = SugorokuPanelMaster::EffectType;
using PanelBit = QuestPanelInfo::PanelInfoBit;

/// The run in play. All of it lives in the save, so that a battle or a restart can hand back to it.
namespace SugorokuSystem {

inline SugorokuData& Run() {
    return LiveSave().sugorokuData;
}

inline int EventStep() {
    return Run().eventStep;
}

inline void SetEventStep(int step) {
    Run().eventStep = step;
}

inline MapCell PlayerCell() {
    return {Run().sugorokuPosX, Run().sugorokuPosY};
}

inline void SetPlayerCell(MapCell cell) {
    Run().sugorokuPosX = cell.x;
    Run().sugorokuPosY = cell.y;
}

using BoardWays::Neighbour;

/// A cell's marks that last for this run.
bool IsRunBit(MapCell cell, PanelBit bit);
void SetRunBit(MapCell cell, PanelBit bit);
/// Those that are kept for the quest level, from run to run.
bool IsKeptBit(MapCell cell, PanelBit bit);
void SetKeptBit(MapCell cell, PanelBit bit);

/// The panel under the piece; null when no board is up.
const SugorokuPanelMaster* GetCurrentPanelMaster();
/// Opens the small screen of a kind of panel, by the number of its effect.
Node* CreateDetail(int menuId);

}  // namespace SugorokuSystem
}  // namespace Ombrisel2
