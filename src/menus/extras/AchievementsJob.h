#pragma once

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "data/master/AchievementMaster.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "shell/widget/Carousel.h"
#include "shell/widget/CellGrid.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {

/// One goal at the level that is being worked on: the progress and the reward.
class AchievementChildJob : public Component {
public:
    void UpdateView(const AchievementMaster& master);

    void Bind(Binder& binder) override;

private:
    /// Shows the reward's picture and gives its name; nothing for a kind that has neither.
    std::optional<std::string> ShowReward(const AchievementMaster& master);

    Handle<Label> title, value, currentLevel, maxLevel, rewardName;
    Handle<Slider> currentValueBar;
    Handle<Sprite> rewardPic;
    Handle<FigurePicture> rewardFigure;
};

/// The achievements, a category at a time.
class AchievementsJob : public GameBehaviour<AchievementsJob> {
public:
    static constexpr char backActionName[] = "AchievementsJob";
    static constexpr int categoryCount = 4;
    static constexpr int MaxAchievementLevel = 10;

    static int GetCurrentLevel(const AchievementMaster& master);
    static bool IsMaxLevel(int level) { return level + 1 == MaxAchievementLevel; }
    /// Shows the goals of a category, counted from 1.
    void Create(int categoryID);

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    bool Back();
    void Closed() override;

    BackHandler back;
    Handle<Carousel> grid;
    Handle<CellGrid> contentGrid;
    Handle<Label> title;
};

}  // namespace Ombrisel2
