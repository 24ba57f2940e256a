/*
 * Lists the achievements of one category, one entry for each goal at the level the player has
 * reached. Focus on a tab calls Create, which filters the master rows against the save and hands
 * each match to an AchievementChildJob. The entry then draws its own progress and reward. Closing
 * removes the back action and brings the menu back.
 */
#include "menus/extras/AchievementsJob.h"

#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "menus/extras/TabStrip.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2 {
namespace {

// The category titles follow one another: category 1 uses 7302 and category 4 uses 7305, just
// before the reward text.
constexpr int textFirstCategory = 7302;
constexpr int textReward = 7306;

int NextLevelOf(int figureId) {
    const UnlockFigureLevelData* levels = LiveSave().unlockFigureData.GetUnlockFigureLevelData(figureId);
    // The level that a further copy of the figure would bring. A figure without save data counts
    // as level 0 and gives 1; one at the highest level stays there.
    return std::min((levels ? levels->UnlockMaxLevel() : 0) + 1, Define::maxFigureLevel);
}

}  // namespace

void AchievementChildJob::UpdateView(const AchievementMaster& master) {
    AchievementData& achievements = LiveSave().achievementData;
    const int progress = achievements.GetValue(master.goal);
    title->SetText(master.GetName());
    value->SetText(fmt::format("{}　/　{}", progress, master.goalVal));
    // Converted to float before dividing, so 3 of 10 gives 0.3 and not 0. The lower bound of 1
    // avoids a division by zero for a goal value of 0.
    currentValueBar->SetValue(static_cast<float>(progress) / static_cast<float>(std::max(master.goalVal, 1)));
    currentLevel->SetText(std::to_string(master.level));
    maxLevel->SetEnabled(achievements.IsMaxLevel(master.goal));
    // ShowReward sets the picture as a side effect of this call; the label is written only when a
    // name comes back.
    if (const std::optional<std::string> name = ShowReward(master)) {
        rewardName->SetText(TextMaster::GetText(textReward, *name));
    }
}

void AchievementChildJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, title, value, currentLevel, maxLevel, rewardName, currentValueBar, rewardPic,
                rewardFigure);
}

std::optional<std::string> AchievementChildJob::ShowReward(const AchievementMaster& master) {
    const int id = master.rewardVal;
    switch (master.rewardType) {
        case RewardType::Figure:
            rewardFigure->Show(id);
            return fmt::format("{} Lv{}", Masters().figureMaster.Get(id).GetName(), NextLevelOf(id));
        case RewardType::Equip: {
            const EquipMaster& piece = Masters().equipMaster.Get(id);
            rewardPic->SetImage(piece.iconSprite);
            // The level in an equipment reward's name is that of the achievement, unlike a
            // figure's, which depends on the save.
            return fmt::format("{} Lv{}", piece.GetNameText(), master.level);
        }
        case RewardType::Item: {
            const ItemMaster& item = Masters().itemMaster.Get(id);
            rewardPic->SetImage(item.iconSprite);
            return item.GetNameText();
        }
        default: return std::nullopt;
    }
}

int AchievementsJob::GetCurrentLevel(const AchievementMaster& master) {
    return LiveSave().achievementData.GetDetail(master.goal).level;
}

void AchievementsJob::Create(int categoryID) {
    title->SetText(TextMaster::GetText(textFirstCategory + categoryID - 1));
    const auto rows = Masters().achievementMaster.FindAll([&](const AchievementMaster& row) {
        // The master data has a row for each level of a goal; comparing with the saved level keeps
        // the one being worked on. A goal whose saved level has no row is left out.
        return ToInt(row.category) == categoryID && row.level == GetCurrentLevel(row);
    });
    contentGrid->Fill(static_cast<int>(rows.size()),
                      [&](Node* cell, int i) { cell->Require<AchievementChildJob>().UpdateView(*rows[i]); });
}

void AchievementsJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, grid, contentGrid, title);
}

Routine AchievementsJob::Start() {
    back.Set(backActionName, [this] { return Back(); });
    FillWithTabs(*grid, categoryCount);
    // The carousel counts from 0 and the categories from 1.
    grid->onFocus = [this](int index) { Create(index + 1); };
    // Draws the first category at once, without waiting for the carousel to report a focus.
    Create(1);
    return {};
}

// Returns false when the guard cannot be had, so a second press during closing does not start
// Close again.
bool AchievementsJob::Back() {
    if (!IsOwner()) return false;
    StartRoutine(Close());
    return true;
}

void AchievementsJob::Closed() {
    back.Erase();
    NaviJob::Required().SetMenuDisp(true);
}

}  // namespace Ombrisel2
