#pragma once

#include "data/master/IParameter.h"

namespace Ombrisel2 {

/// One line of a cut-scene script. The rows are numbered from 0 as they are read.
struct CutSceneMaster : IParameter {
    static constexpr char tableName[] = "cutscenemaster";

    /// The cut scene.
    int mainId = 0;
    /// Its section, which a jump can name.
    int subId = 0;
    /// A command code of the cut-scene player.
    int command = 0;
    std::array<std::string, 2> parameter;

    bool Set(CellReader& cells);
};

}  // namespace Ombrisel2
