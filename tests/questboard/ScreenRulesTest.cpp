/*
 * Checks the rules behind the quest screens on hand-made data, without opening a screen. The
 * fixture starts a new game on level 3 of quest 1, and tests add party members, panels and master
 * rows as needed. The rules read the same save that the fixture fills, so the order in which a
 * test changes it matters.
 */
#include "questboard/info/ChestProgress.h"
#include "questboard/info/PanelHealth.h"
#include "questboard/info/SelectStartPointJob.h"
#include "questboard/shop/CheckPointPanelJob.h"
#include "questboard/shop/ShopStock.h"
#include "questboard/versus/VsRules.h"
#include "support/TestData.h"

namespace Ombrisel2 {
namespace {

using testing::ElementsAre;
using Ability = CharacterMaster::AbilityType;
using Effect = SugorokuPanelMaster::EffectType;

class ScreenRulesTest : public DataTest {
protected:
    ScreenRulesTest() {
        StartNewGame();
        run.questId = 1;
        run.questLevel = 3;
    }

    /// A member of the party with no troop, whose id is its place + 1.
    CharacterData& Member(int place, int hp, int maxHp) {
        if (place == 0) saveData.characterDataList.characterData.clear();
        CharacterData& member = saveData.characterDataList.characterData.emplace_back();
        run.party[place] = member.characterId = place + 1;
        member.hp = hp;
        member.maxHp = maxHp;
        return member;
    }

    static SugorokuPanelMaster Panel(Effect effect, int param = 0) {
        SugorokuPanelMaster panel;
        panel.effect = effect;
        panel.effectParam = param;
        return panel;
    }

    // Refers to the run inside the save, so writing through it changes what the rules read.
    SugorokuData& run = saveData.sugorokuData;
};

TEST_F(ScreenRulesTest, PanelsMoveHitPointsButNeitherKillNorRevive) {
    struct Case {
        Effect effect;
        int param;
        Ability leader;
        int hp, maxHp, expected;
    };
    // Percentages apply to the maximum: -20% of 40 is 8, and 5 - 8 stops at 1. Shares below one
    // point still count as one, so -1% of 30 gives 29. DamagePanel halves 25% and cuts it to 12%,
    // which takes 24 of 200; RecoverPanel doubles 25% to 50 points but leaves damage alone. A
    // checkpoint fills the living and leaves a fallen member at 0.
    for (const Case& each : {Case{Effect::Damage, -20, Ability::None, 5, 40, 1},
                             {Effect::Damage, -20, Ability::None, 1, 40, 1},
                             {Effect::Damage, -1, Ability::None, 30, 30, 29},
                             {Effect::Damage, -25, Ability::DamagePanel, 200, 200, 176},
                             {Effect::Damage, -25, Ability::RecoverPanel, 200, 200, 150},
                             {Effect::Recover, 10, Ability::None, 1, 5, 2},
                             {Effect::Recover, 25, Ability::RecoverPanel, 10, 100, 60},
                             {Effect::CheckPoint, 0, Ability::None, 3, 50, 50},
                             {Effect::CheckPoint, 0, Ability::None, 0, 50, 0}}) {
        CharacterData& member = Member(0, each.hp, each.maxHp);
        PanelHealth::Of(Panel(each.effect, each.param), each.leader).value().Apply(member);
        EXPECT_EQ(member.hp, each.expected) << each.param << "% on " << each.hp << "/" << each.maxHp;
    }
    EXPECT_FALSE(PanelHealth::Of(Panel(Effect::Shop, 5), Ability::None));
}

TEST_F(ScreenRulesTest, TheHealIsPricedForTheLivingAndSkipsEmptyPlaces) {
    Member(0, 30, 40);
    Member(1, 0, 35);
    // One gold for each missing point: 40 - 30 = 10, with nothing for the fallen member's 35. The
    // third member adds 5 and makes it 15.
    EXPECT_EQ(CheckPointPanelJob::CalcRecoverGold(), 10);
    Member(2, 45, 50);
    EXPECT_EQ(CheckPointPanelJob::CalcRecoverGold(), 15);
}

TEST_F(ScreenRulesTest, ChestPercentagesAreCutInSinglePrecision) {
    // An empty total gives 0 instead of a division by zero.
    EXPECT_EQ((ChestProgress{0, 0}.Percent()), 0);
    EXPECT_EQ((ChestProgress{2, 3}.Percent()), 66);
    // As a float, 53/100 lies just below 0.53, so times 100 it is cut to 52. Integer arithmetic
    // would give 53.
    EXPECT_EQ((ChestProgress{53, 100}.Percent()), 52);
}

TEST_F(ScreenRulesTest, TheCrystalShopListsReleasedItemsInTheirOrder) {
    for (const auto [id, chapter, order] :
         {std::array{9, 3, 20}, {4, 1, 20}, {5, 0, 1}, {6, 4, 1}, {7, 2, 10}}) {
        ItemMaster& item = AddRow(itemMaster, id);
        item.shopReleaseChapter = chapter;
        item.sortOrder = order;
    }
    // At chapter 3, item 6 is not yet released, and item 5 with release chapter 0 is not listed at
    // all. Item 7 leads with order 10; 9 and 4 share order 20 and keep the order in which they
    // were added, not that of their IDs.
    EXPECT_THAT(ShopStock::OfCrystalShop(3), ElementsAre(7, 9, 4));
}

TEST_F(ScreenRulesTest, StartPanelsComeBeforeThePassedCheckpoints) {
    const SugorokuPanelMaster start = Panel(Effect::Start), checkPoint = Panel(Effect::CheckPoint);
    SugorokuMaster row;
    row.openCondition = 40;
    // Row 0 consists entirely of checkpoints, but only the one at x = 7 is marked as passed, so it
    // alone may be listed.
    saveData.questDataList.GetData(1, 3).SetBit(7, 0, QuestPanelInfo::PanelInfoBit::checkPoint);
    const auto panelAt = [&](int x, int y) {
        return y == 0 ? &checkPoint : y == 1 && (x == 2 || x == 5) ? &start : nullptr;
    };

    using Point = SelectStartPointJob::MovePoint;
    // Start panels are free and run from the higher x to the lower. The checkpoint costs 40 times
    // level 3, which is 120.
    EXPECT_THAT(SelectStartPointJob::GetCheckPoint(3, 1, panelAt, [&](int, int) { return &row; }),
                ElementsAre(Point{true, 5, 1, 0}, Point{true, 2, 1, 0}, Point{false, 7, 0, 120}));
}

TEST_F(ScreenRulesTest, AForcedFighterStandsEvenWhenFallenUntilTheQuestIsCleared) {
    CharacterData *first = &Member(0, 9, 9), *fallen = &Member(1, 0, 9), *third = &Member(2, 9, 9);
    SugorokuMaster row;
    EXPECT_THAT(VsRules::Candidates(row), ElementsAre(first, third));

    row.battleCorrect[SugorokuMaster::BattleCorrectType::Character] = 2;
    // Character ID 2 is forced, so the fallen member is the only candidate although the living
    // ones are normally preferred.
    EXPECT_THAT(VsRules::Candidates(row), ElementsAre(fallen));
    saveData.questInfoList.SetClearCount(1);
    EXPECT_THAT(VsRules::Candidates(row), ElementsAre(first, third));
    // Under this condition clearing the quest is not enough: level 3 itself has no clear recorded,
    // so the forced fighter returns.
    AddRow(questMaster, 1).bossCondition = QuestMaster::BossCondition::UntilLevelCleared;
    EXPECT_THAT(VsRules::Candidates(row), ElementsAre(fallen));
}

TEST_F(ScreenRulesTest, EscapeNeedsAClearedLevelAndAnOrdinaryEnemy) {
    EXPECT_FALSE(VsRules::FindEscapeCard(Panel(Effect::Enemy), false));
    QuestDataList::GetCurrentData().clearCount = 1;
    // Once the level is cleared, a true second argument is enough to refuse, as is a Goal or
    // CheckPoint panel.
    EXPECT_FALSE(VsRules::FindEscapeCard(Panel(Effect::Enemy), true));
    EXPECT_FALSE(VsRules::FindEscapeCard(Panel(Effect::Goal), false));
    EXPECT_FALSE(VsRules::FindEscapeCard(Panel(Effect::CheckPoint), false));
    // The card belongs to the level: 2000 + 3.
    EXPECT_EQ(VsRules::FindEscapeCard(Panel(Effect::Enemy), false).value().itemId, 2003);
}

TEST_F(ScreenRulesTest, OnlyTheFiveCommonestEquipmentCategoriesAreShown) {
    TroopData troop;
    for (int id = 1; id <= 7; ++id) {
        // Item 7 shares category 1 with item 1. Each figure's count equals its ID, so category 1
        // collects 1 + 7 = 8 and leads, followed by 6, 5, 4 and 3; category 2 is sixth and drops
        // out.
        AddRow(equipMaster, id).categoryID = id == 7 ? 1 : id;
        troop.InsertFigure(id).equipId = id;
        // The second InsertFigure with the same ID must return the existing entry, or the count
        // would not meet the equipment set above.
        troop.InsertFigure(id).AddFigureCount(1, id);
    }
    EXPECT_THAT(VsRules::EquipCategories(troop), ElementsAre(1, 6, 5, 4, 3));
}

}  // namespace

}  // namespace Ombrisel2
