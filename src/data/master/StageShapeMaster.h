#pragma once

#include <vector>

#include "data/master/IParameter.h"

namespace Ombrisel2 {

/// One row of a battle board. The rows with one `stageId` make up a stage, in file order.
struct StageShapeMaster : IParameter {
    static constexpr char tableName[] = "stageshapemaster";
    /// A cell below this is a hole; one above it carries the battle object of that id.
    static constexpr int plainPanel = 1;
    /// A stage gives one further starting figure, to share between the sides, for this many panels.
    static constexpr int AddFigurePanelDiv = 10;

    int stageId = 0;
    std::array<int, 8> stageShape{};
    /// These two count on a stage's first row only.
    std::string iconName;
    int stageComboRate = 0;

    /// A faulty row stays, as far as it was read.
    bool Set(CellReader& cells);

    /// The panels of this row.
    int GetCount() const;

    static std::vector<const StageShapeMaster*> GetRows(int stageId);
    static int GetStagePanelCount(int stageId);
    static std::string GetStageShapeIconName(int stageId);
    static int GetStageComboRate(int stageId);
    static int GetDefaultFigureCount(int stageId);
};

}  // namespace Ombrisel2
