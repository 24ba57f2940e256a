/*
 * Lays out the item menu, the equipment catalogue and the achievements with the whole tables on
 * show. The constructor fills the save, and the test then creates each screen directly and
 * initializes its job instead of tapping its way there. It states no expectations of its own, as
 * the result rests on the errors logged during layout.
 */
#include "core/screen/CreatePrefab.h"
#include "data/global/GlobalData.h"
#include "menus/equip/EquipListJob.h"
#include "menus/extras/AchievementsJob.h"
#include "menus/item/ItemMenuJob.h"
#include "pilot/Staging.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

/// Shows every row of the tables, in each language: a label that overflows is an error in the log.
class MenuTextFitTest : public GameTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    MenuTextFitTest() : GameTest({.language = GetParam()}) {
        Staging::OpenEmptyMenu(pilot, [](SaveData& save) {
            for (const ItemMaster& item : Masters().itemMaster) save.itemDataList.AddItemCount(item.ID, 999);
            for (const QuestMaster& quest : Masters().questMaster) save.questInfoList.FindOrCreate(quest.ID);
            for (const EquipMaster& piece : Masters().equipMaster) {
                // The limit itself is included, so a limit of 5 adds 6 copies.
                for (int copy = 0; copy <= Define::maxEquipEnhance; ++copy)
                    save.equipDataList.AddEquip(piece.ID);
            }
        });
    }

    static void LayOut(const Node* screen) {
        // Layout is called outright, so a text is measured at once and no frame has to pass for
        // each row.
        for (Label* label : screen->GetComponentsInChildren<Label>()) label->Layout();
    }

    // The carousel is read only after two frames, and the frame after Destroy passes before the
    // next screen's job is looked up through instance().
    void BrowseAndClose(Node* screen) {
        pilot.Step(2);
        Carousel& carousel = *screen->GetComponentInChildren<Carousel>();
        for (int i = 0; i < carousel.Count(); ++i) {
            carousel.onFocus(i);
            LayOut(screen);
        }
        Destroy(screen);
        pilot.Step();
    }
};

TEST_P(MenuTextFitTest, EveryItemPieceAndGoalFits) {
    Node* items = CreatePrefab::CreateMenu("ItemMenu");
    ItemMenuJob::instance()->Initialize(0);
    BrowseAndClose(items);

    for (int category = 1; category <= EquipMaster::MaxCategoryID; ++category) {
        Node* catalogue = CreatePrefab::CreateMenu("EquipList");
        EquipListJob::instance()->Initialize(category, 0);
        BrowseAndClose(catalogue);
    }

    const Node* achievements = CreatePrefab::CreateMenu("Achievements");
    pilot.Step(2);
    // One row serves for all goals: it is filled again and laid out for each entry of the table.
    auto* row = achievements->Find("contentGrid")->Children().back()->GetComponent<AchievementChildJob>();
    for (const AchievementMaster& goal : Masters().achievementMaster) {
        // Set before UpdateView so that the row is filled with the goal one short of done. Levels
        // of the same goal share this entry, and each overwrites the one before.
        LiveSave().achievementData.GetDetail(goal.goal).value = goal.goalVal - 1;
        row->UpdateView(goal);
        LayOut(row->node());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuTextFitTest,
                         testing::Values(SystemLanguage::Japanese, SystemLanguage::Other,
                                         SystemLanguage::ChineseSimplified,
                                         SystemLanguage::ChineseTraditional));

}  // namespace
}  // namespace Ombrisel2
