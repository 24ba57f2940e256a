/*
 * Answers questions about a battle board by gathering the table rows that share a stage id. Counts
 * go over all of those rows, while the icon and the combo rate come from the first; each call
 * searches the loaded table again.
 */
#include "data/master/StageShapeMaster.h"

#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

const StageShapeMaster* FirstRow(int stageId) {
    return FindBy(Masters().stageShapeMaster, &StageShapeMaster::stageId, stageId);
}

}  // namespace

bool StageShapeMaster::Set(CellReader& cells) {
    cells.Read(ID, stageId, stageShape, iconName, stageComboRate);
    return true;
}

int StageShapeMaster::GetCount() const {
    // A cell that carries a battle object counts as a panel too.
    return static_cast<int>(std::ranges::count_if(stageShape, [](int cell) { return cell >= plainPanel; }));
}

std::vector<const StageShapeMaster*> StageShapeMaster::GetRows(int stageId) {
    return Masters().stageShapeMaster.FindAll(
        [&](const StageShapeMaster& row) { return row.stageId == stageId; });
}

int StageShapeMaster::GetStagePanelCount(int stageId) {
    int count = 0;
    for (const StageShapeMaster* row : GetRows(stageId)) count += row->GetCount();
    return count;
}

std::string StageShapeMaster::GetStageShapeIconName(int stageId) {
    const StageShapeMaster* row = FirstRow(stageId);
    return row ? row->iconName : "";
}

int StageShapeMaster::GetStageComboRate(int stageId) {
    const StageShapeMaster* row = FirstRow(stageId);
    return row ? row->stageComboRate : 0;
}

int StageShapeMaster::GetDefaultFigureCount(int stageId) {
    // Both divisions drop the remainder: 59 panels give 5 figures, hence 2 for each side.
    return GetStagePanelCount(stageId) / AddFigurePanelDiv / 2;
}

}  // namespace Ombrisel2
