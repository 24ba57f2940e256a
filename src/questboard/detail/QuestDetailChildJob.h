#pragma once

#include "core/screen/GameBehaviour.h"
#include "data/master/QuestMaster.h"
#include "data/save/QuestData.h"
#include "engine/ui/ScrollView.h"
#include "questboard/detail/QuestDetailWidgets.h"

namespace Ombrisel2 {

/// The pane of the quest detail screen that tells about one level: its enemies, its progress and its rewards.
class QuestDetailChildJob : public GameBehaviour<QuestDetailChildJob> {
public:
    void Initialize(int questId);
    /// The level shows as soon as the quest's board has loaded.
    void SetLevel(int level);

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    /// Counts the checkpoints reached at every level, making the levels' records where they are missing.
    void GetCheckPointCount();
    void ShowClearReward(const QuestData& kept);
    void ShowCompleteReward(const QuestData& kept);
    void ShowCompleteFigure(int figureId, const QuestData& kept);
    void ShowChests(const QuestData& kept);

    Handle<Sprite> questIcon;
    Handle<Label> questName, questLevel, enemyLevel, checkPoints, chestCompRate, rewardGold;
    Handle<QuestDetailChildFigureDetailJob> clearRewardFigure;
    Handle<QuestDetailChildItemDetailJob> clearRewardItem, chestCompleteRewardItem;
    Handle<QuestDetailChildIconJob> clearRewardEquip, chestCompleteRewardEquip;
    Handle<Node> clearRewardGold, chestCompleteRewardFigure, noCompleteReward, noChests, moreChests;
    Handle<ScrollView> chestScroll;
    Handle<CellGrid> rewardGrid;

    const QuestMaster* questMaster = nullptr;
    std::optional<int> currentLevel;
    std::array<int, Define::maxChapter> checkPointCount{};
    bool isLoaded = false;
};

}  // namespace Ombrisel2
