/*
 * Numbers the rows of the cut-scene table in reading order and logs those that cannot be read.
 */
#include "data/master/CutSceneMaster.h"

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"

namespace Ombrisel2 {
namespace {

RunStatic<int> nextKey{0};

}  // namespace

bool CutSceneMaster::Set(CellReader& cells) {
    // Taken before the cells are read, so a faulty row uses up a number too.
    ID = (*nextKey)++;
    if (cells.Read(mainId, subId, command, parameter)) return true;
    Log::Error("ERROR : CutSceneID : {} {} {}", mainId, subId, command);
    cells.LogCells();
    return false;
}

}  // namespace Ombrisel2
