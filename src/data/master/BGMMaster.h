#pragma once

#include "data/master/IParameter.h"

namespace Ombrisel2 {

/// One piece of music, with its loop points in seconds.
struct BGMMaster : IParameter {
    static constexpr char tableName[] = "bgmmaster";

    std::string name;
    float loopStart = 0;
    float loopEnd = 0;
    std::string filename;

    bool Set(CellReader& cells) { return cells.Read(ID, name, loopStart, loopEnd, filename); }
};

}  // namespace Ombrisel2
