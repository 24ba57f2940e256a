#include "questboard/info/ChestProgress.h"

#include "data/master/SugorokuMaster.h"
#include "data/save/QuestData.h"

namespace Ombrisel2 {

ChestProgress ChestProgress::Of(const QuestMaster& quest, int level) {
    const std::vector<int> cells = SugorokuMaster::GetTreasureListCount(quest.sugorokuMapId, level);
    return {QuestDataList::GetChestCount(quest.ID, level, cells), static_cast<int>(cells.size())};
}

int ChestProgress::Percent() const {
    return total == 0 ? 0 : static_cast<int>(static_cast<float>(taken) / static_cast<float>(total) * 100.0f);
}

}  // namespace Ombrisel2
