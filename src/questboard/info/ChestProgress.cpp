#include "questboard/info/ChestProgress.h"

#include "data/master/SugorokuMaster.h"

namespace Ombrisel2 {
namespace {

/// Among the things that a level has given, where no prize can be mistaken for it.
constexpr QuestGetItem rewardedMark{RewardType::None, -1};

}  // namespace

ChestProgress ChestProgress::Of(const QuestMaster& quest, int level) {
    const std::vector<int> cells = SugorokuMaster::GetTreasureListCount(quest.sugorokuMapId, level);
    return {QuestDataList::GetChestCount(quest.ID, level, cells), static_cast<int>(cells.size())};
}

int ChestProgress::Percent() const {
    return total == 0 ? 0 : static_cast<int>(static_cast<float>(taken) / static_cast<float>(total) * 100.0f);
}

bool ChestProgress::IsRewarded(const QuestData& kept) {
    return kept.IsGetItem(rewardedMark.itemType, rewardedMark.itemId);
}

void ChestProgress::SetRewarded(QuestData& kept) {
    kept.SetItem(rewardedMark.itemType, rewardedMark.itemId);
}

}  // namespace Ombrisel2
