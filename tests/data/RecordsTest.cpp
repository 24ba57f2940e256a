/*
 * Tests the records of a running game: what a change to money, equipment, characters, troops,
 * quests, battles or flags leaves in saveData. Several of these changes also raise achievement
 * counters, which CheckLevelUpAll compares with the goal rows before it hands out rewards. The
 * fixture starts a new game before the test body, so counts include what that game begins with.
 * Game services such as pop-ups and enemy building are replaced through dataSeams.
 */
#include "engine/base/Random.h"
#include "support/TestData.h"

namespace Ombrisel2 {
namespace {

using namespace testing;
using GoalType = AchievementMaster::GoalType;
using HendouType = EquipMaster::HendouType;

class RecordsTest : public DataTest {
protected:
    RecordsTest() {
        StartNewGame();
        // Collects the pop-ups, so that a test can tell a reward that was shown from one given
        // silently.
        dataSeams.showAchievementReward = [this](const AchievementReward& reward) {
            shown.push_back(reward);
        };
    }

    CharacterData& Hero() { return *saveData.characterDataList.GetCharacterData(1); }
    int Progress(GoalType goal) { return saveData.achievementData.GetValue(goal); }

    // The row count serves as the next id, so rows may be added one call at a time and ids follow
    // the order of the calls.
    void AddGoal(GoalType goal, int level, int threshold, RewardType type, int reward) {
        achievementMaster.ConvertCSV(fmt::format("{},0,1,{},{},{},{},{}\n", achievementMaster.Count(), level,
                                                 ToInt(goal), threshold, ToInt(type), reward));
    }

    std::vector<AchievementReward> shown;
};

TEST_F(RecordsTest, MoneyStaysInRangeAndOnlyGainsCount) {
    PlayerData& player = saveData.playerData;
    player.SetGold(100);
    player.AddGold(-500);
    player.AddGold(50);
    EXPECT_EQ(player.Gold(), 50);
    // The loss stops at zero gold and takes nothing off the counter: 100 + 50 = 150, though the
    // player holds 50.
    EXPECT_EQ(Progress(GoalType::TotalGold), 150);

    player.AddGold(INT32_MAX);
    saveData.itemDataList.AddItemCount(5, INT32_MAX);
    saveData.itemDataList.AddItemCount(5, 1);
    saveData.itemDataList.AddItemCount(6, -3);
    EXPECT_EQ(player.Gold(), INT32_MAX);
    EXPECT_EQ(Progress(GoalType::TotalGold), INT32_MAX);
    EXPECT_EQ(saveData.itemDataList.GetItemCount(5), INT32_MAX);
    EXPECT_EQ(saveData.itemDataList.GetItemCount(6), 0);
    EXPECT_TRUE(saveData.IsValid());
}

TEST_F(RecordsTest, OpeningChaptersMarksThemNew) {
    saveData.playerData.SetUnlockChapter(1);
    saveData.chapterDataList.SetNew(1, false);
    saveData.playerData.SetUnlockChapter(3);
    // New chapters go to the front, and chapter 1 keeps its cleared mark, so a later unlock does
    // not make a seen chapter new again.
    EXPECT_THAT(saveData.chapterDataList.chapterDataList,
                ElementsAre(FieldsAre(3, 0, true, false), FieldsAre(2, 0, true, false),
                            FieldsAre(1, 0, false, false)));
    saveData.playerData.SetUnlockChapter(99);
    EXPECT_EQ(Progress(GoalType::UnlockChapter), 9);
    EXPECT_TRUE(saveData.IsValid());
}

TEST_F(RecordsTest, EachCopyOfAPieceEnhancesItAndRaisesItsCap) {
    EquipDataList& owned = saveData.equipDataList;
    EXPECT_FALSE(owned.AddEquip(4));
    const EquipData& piece = *owned.GetEquip(4);
    EXPECT_TRUE(piece.isNew);
    EXPECT_EQ(std::pair(piece.Enhance(), piece.MaxEnhance()), std::pair(0, 1));

    // The first copy adds the piece at 0 of 1. Nine more bring it to 9 of 9, and the eleventh
    // returns true because nothing is left to raise. The counter stays at 10 with it.
    for (int copy = 0; copy < 9; ++copy) EXPECT_FALSE(owned.AddEquip(4));
    EXPECT_TRUE(owned.AddEquip(4));
    EXPECT_FALSE(piece.isNew);
    EXPECT_EQ(std::pair(piece.Enhance(), piece.MaxEnhance()), std::pair(9, 9));
    EXPECT_EQ(Progress(GoalType::UnlockEnhanceEquip), 10);
}

TEST_F(RecordsTest, AnEnhancementGoalWithoutACounterStaysAtZero) {
    AddRow(equipMaster, 4).enhanceAchive = {{{1, 8}, {0, 0}, {3, 5}}};
    EquipData piece(4, false);
    // Two counters for three goals: slot 0 gives 2 / 8 = 0.25, slot 1 has no goal and so no rate,
    // and slot 2 has a goal but no counter, which reads as zero.
    piece.enhanceParam = {2, 0};
    EXPECT_EQ(piece.GetEnhanceRate(0), 0.25f);
    EXPECT_EQ(piece.GetEnhanceRate(1), std::nullopt);
    EXPECT_EQ(piece.GetEnhanceRate(2), 0.0f);
}

TEST_F(RecordsTest, FigureLevelsUnlockOneByOneAndOpenSlots) {
    AddFigure(5).equipCategory = {1, 11, 12, 13};
    // The second 3 is a duplicate and 10 is out of range, so 3 and 7 are what remain. They add two
    // to the two levels a new game starts with.
    for (const int level : {3, 3, 10, 7}) saveData.unlockFigureData.Insert(5, level);
    const UnlockFigureLevelData& figure = saveData.unlockFigureData.unlockFigures.front();
    EXPECT_EQ(std::pair(figure.UnlockLowLevel(), figure.UnlockMaxLevel()), std::pair(3, 7));
    EXPECT_EQ(Progress(GoalType::UnlockTotalFigureLevel), 2 + 2);
    EXPECT_EQ(figure.GetEquipCategoryIndex(12), 2);
    EXPECT_FALSE(figure.HasUnlockEquipCategory(13));
    EXPECT_EQ(std::pair(figure.GetEquipRarity(1), figure.GetEquipRarity(2)), std::pair(5, 0));
}

TEST_F(RecordsTest, ANewcomerRollsGrowthTwiceAndGetsFiveDealtTroops) {
    CharacterMaster& row = AddRow(characterMaster, 2);
    row.defaultRank = 2;
    // A chance of 99 wins on any roll and -1 on none. Rank 2 means four rolls, two a rank: HP
    // gains 2 each time, 8 in all, and MP 1 each time, 4 in all.
    row.charaParam = {99, -1, -1};
    row.defaultFigureId = {101, 0, 2, 1};
    row.troopLimitCount[ToInt(FigureElement::Healer) - 1] = -6;
    saveData.characterDataList.Insert(2);
    saveData.characterDataList.Insert(2);

    ASSERT_EQ(saveData.characterDataList.characterData.size(), 2u);
    const CharacterData& newcomer = saveData.characterDataList.characterData.front();
    EXPECT_THAT((std::array{newcomer.rank, newcomer.bonusHp, newcomer.bonusMp, newcomer.cost, newcomer.hp}),
                ElementsAre(2, 8, 4, 40, 13 * 2 + 8));
    const auto units = [](int count) { return Property(&TroopFigureData::FigureCountAll, count); };
    // Figure 1 gets the full limit of 9, the healer 9 - 6 = 3, and the character's own figure 1.
    // The 0 in defaultFigureId is skipped. That makes 13 units, inside the valid range of 8 to 32.
    EXPECT_THAT(newcomer.troopData5.troopData, ElementsAre(units(9), units(3), units(1)));
    EXPECT_EQ(newcomer.troopData.troopName + '/' + newcomer.troopData5.troopName, "Main/Troop 4");
}

TEST_F(RecordsTest, AGrowthChanceOfZeroStillWinsOnceInAHundred) {
    const int before = Hero().bonusHp;
    for (int i = 0; i < 5000; ++i) Hero().AddRankUpParam();
    // A call adds 1 for certain and 1 more on a win. At one chance in a hundred, 5000 calls win
    // about 50 times with a standard deviation near 7, so a margin of 25 rarely fails by luck.
    EXPECT_NEAR(Hero().bonusHp - before - 5000, 50, 25);
}

TEST_F(RecordsTest, ExperienceBuysRanksUpToTheCapAndIsThenLost) {
    AddRow(characterMaster, 1).charaParam = {-1, 99, 99};
    saveData.sugorokuData.isPlay = true;
    Hero().SetHP(1);
    EXPECT_FALSE(Hero().AddExp(9));
    EXPECT_THAT(Hero().AddExp(25), Optional(FieldsAre(1, 4, 3, 6, 18)));
    EXPECT_EQ(Hero().GetNextRankExp(), 6);
    EXPECT_EQ(Hero().hp, 1);

    saveData.sugorokuData.isPlay = false;
    // Outside a run a new rank also fills HP, which it did not do above. Experience past the rank
    // cap is dropped, so exp ends at 0, and raising addRank moves the cap.
    EXPECT_THAT(Hero().AddExp(INT32_MAX), Optional(Field(&RankUpResult::rank, 5)));
    EXPECT_EQ(Hero().exp, 0);
    EXPECT_TRUE(Hero().IsMaxHP());
    Hero().addRank = 1;
    EXPECT_TRUE(Hero().CanRankUp());
}

TEST_F(RecordsTest, HitPointsAreBoundByTheFirstTroop) {
    Hero().troopData2.InsertFigure(1).AddFigureCount(9, 5);
    Hero().currentTroopIndex = 1;
    Hero().AddHP(INT32_MAX);
    // The second troop is current and has the higher maximum, yet AddHP stops at the first
    // troop's, even for an amount that would overflow.
    EXPECT_TRUE(Hero().IsMaxHP(0));
    EXPECT_FALSE(Hero().IsMaxHP());

    Hero().SetHP(-5);
    saveData.characterDataList.RecoveryAll(true);
    EXPECT_TRUE(Hero().IsDead());
    saveData.characterDataList.RecoveryAll();
    EXPECT_TRUE(Hero().IsMaxHP());
}

TEST_F(RecordsTest, ATroopSumsItsUnitsWithTheOwnedPiece) {
    AddRow(equipMaster, 4).hendouParam = {
        {{HendouType::HP, 2}, {HendouType::DefaultMP, 3}, {HendouType::AtrHP, 5}}};
    TroopData troop;
    troop.InsertFigure(2).AddFigureCount(2, 3);
    // InsertFigure on a figure that is already there returns its entry, so this equips the same
    // three units. The piece is not owned yet and must count for nothing.
    troop.InsertFigure(2).equipId = 4;
    troop.InsertFigure(1).AddFigureCount(1, 1);
    const auto totals = [&] {
        return std::array{troop.TotalCost(), troop.TotalHP(), troop.TotalDefaultMP()};
    };
    EXPECT_THAT(totals(), ElementsAre(15, 11, 0));

    saveData.equipDataList.AddEquip(4);
    // HP counts per unit, 11 + 3 * 2 = 17, but the MP bonus of 3 counts once for the figure.
    EXPECT_THAT(totals(), ElementsAre(15, 17, 3));
    EXPECT_EQ(troop.Find(2)->GetElementFromID(FigureElement::Healer, 2).value, 7);
    EXPECT_EQ(troop.TotalMP(-10), 0);
    EXPECT_THAT(troop.SortAttributeCount(), ElementsAre(ElementCount{FigureElement::Healer, 3},
                                                        ElementCount{FigureElement::Attacker, 1}));
}

TEST_F(RecordsTest, ATroopNeedsEightToThirtyTwoUnitsAndItsCharacterOnce) {
    for (const auto [count, valid] : {std::pair{7, false}, {8, true}, {32, true}, {33, false}}) {
        TroopData troop;
        troop.InsertFigure(1).AddFigureCount(1, count);
        EXPECT_EQ(troop.IsValidFigureCount(), valid) << count;
        // A troop without the character's figure passes, whereas an entry for it with no units or
        // with two does not, as the next loop shows.
        EXPECT_TRUE(troop.IsValidCharacter(Hero()));
    }
    for (const int count : {0, 1, 2}) {
        TroopData troop;
        troop.InsertFigure(101).AddFigureCount(3, count);
        EXPECT_EQ(troop.IsValidCharacter(Hero()), count == 1);
        EXPECT_EQ(troop.GetCharacterFigureLevel(), count > 0 ? 3 : 0);
    }
}

TEST_F(RecordsTest, QuestRecordsStaySortedAndInPlace) {
    QuestDataList& list = saveData.questDataList;
    const QuestData* first = &list.GetData(3, 3);
    // GetData creates what is missing and finds what exists, so the second (3, 1) adds nothing.
    // The pointer taken first has to survive these inserts.
    for (const auto [quest, level] : {std::pair{4, 1}, {3, 1}, {3, 2}, {3, 1}}) list.GetData(quest, level);
    std::vector<int> order;
    for (const QuestData& data : list.questData) order.push_back(data.questId * 10 + data.questLevel);
    EXPECT_THAT(order, ElementsAre(31, 32, 33, 41));
    EXPECT_EQ(list.Find(3, 3), first);

    const std::array chests{5, 37};
    list.GetData(3, 1).SetBit(5, 0, QuestPanelInfo::PanelInfoBit::getTreasure);
    // Index 37 is 30 + 7, the cell (7, 1). End alone does not mean that its chest was taken, so
    // the draw can still land there.
    list.GetData(3, 1).SetBit(7, 1, QuestPanelInfo::PanelInfoBit::End);
    EXPECT_EQ(QuestDataList::GetChestCount(3, 1, chests), 1);
    EXPECT_EQ(QuestDataList::LotteryNotGotChest(3, 1, chests), (MapCell{7, 1}));
    list.GetData(3, 1).SetBit(7, 1, QuestPanelInfo::PanelInfoBit::getTreasure);
    EXPECT_EQ(QuestDataList::LotteryNotGotChest(3, 1, chests), std::nullopt);
}

TEST_F(RecordsTest, ThePlayCounterLimitsASceneAndWrapsAtEightBits) {
    QuestDataList& list = saveData.questDataList;
    list.AddPlayedCutScene(7);
    EXPECT_THAT((std::array{list.CanPlayCutScene(7), list.CanPlayCutScene(7, 2), list.CanPlayCutScene(7, 0)}),
                ElementsAre(false, true, true));
    // With the play above this makes 256, which brings the eight-bit counter back to 0, so the
    // default limit of one play lets the scene through again.
    for (int i = 0; i < 255; ++i) list.AddPlayedCutScene(7);
    EXPECT_TRUE(list.CanPlayCutScene(7));
}

TEST_F(RecordsTest, ARunsDrawsFollowItsSeedAndReseedTheGame) {
    clock = [] { return std::chrono::sys_seconds(std::chrono::seconds(100)); };
    saveData.sugorokuData.InitializeStartup();
    // The number does not fit an int, and the cast keeps the low 32 bits: 62135596900 - 14 * 2^32
    // = 2006054756.
    EXPECT_EQ(saveData.sugorokuData.randomize, static_cast<int>(62135596900));

    RandomGenerator expected(saveData.sugorokuData.randomize + 1031);
    EXPECT_EQ(SugorokuData::GetEnemyRand(2, 1), expected.Range(0, 100));
    // GetEnemyRand reseeds the shared generator and leaves it one draw in, so this must match the
    // second draw of expected. Swapping the two checks would break the match.
    EXPECT_EQ(Random::Range(0, 1 << 30), expected.Range(0, 1 << 30));
}

TEST_F(RecordsTest, InitBattleGathersTheEnemyItsObjectsAndTheTrends) {
    dataSeams.currentPanelThemeId = [] { return 4; };
    dataSeams.buildEnemy = [](int enemyId, const QuestMaster&, bool) {
        EnemyCharacterData enemy;
        enemy.enemyMasterId = enemyId;
        enemy.rank = 3;
        enemy.maxHp = 50;
        return enemy;
    };
    saveData.sugorokuData.questId = 1;
    AddRow(questMaster, 1).trendWeapon = {6, 6, 6};
    AddRow(enemyMaster, 1).battlePanelObject = {8, 0, 8};
    AddRow(enemyMaster, 1).expMul = 150;
    BattleData& battle = saveData.battleData;
    battle.InitBattle(1, true);
    EXPECT_THAT(
        (std::array{battle.currentPanelID, battle.enemyHp, battle.enemyCharacterData->hp, battle.GetExp()}),
        ElementsAre(4, 50, 50, 13));
    // Equal ids are merged into a count and 0 is skipped. The second InitBattle below replaces
    // this list instead of adding to it.
    EXPECT_THAT(battle.panelObject.list, ElementsAre(KeyVal{8, 2}));
    EXPECT_THAT(battle.trend, IsEmpty());

    AddRow(stageShapeMaster, 2).stageShape[0] = 7;
    saveData.playerData.SetUnlockChapter(3);
    battle.InitBattle(1, false);
    EXPECT_THAT(battle.panelObject.list, ElementsAre(KeyVal{7, 1}));
    EXPECT_THAT(battle.trend, ElementsAre(0, 6));

    battle.enemyCharacterData->SetHP(1);
    battle.RecoveryRematchEnemy();
    EXPECT_EQ(battle.enemyCharacterData->hp, 8);
}

TEST_F(RecordsTest, AchievementRewardsAreGivenOnceAndBeforeTheirPopUp) {
    for (const int level : {1, 2, 3}) AddGoal(GoalType::TotalGold, level, 100 * level, RewardType::Item, 5);
    saveData.playerData.SetGold(250);
    // While an item is in use nothing is given, and the levels stay due for the next check.
    dataSeams.isItemInUse = [] { return true; };
    EXPECT_FALSE(saveData.achievementData.CheckLevelUpAll());
    dataSeams.isItemInUse = [] { return false; };

    EXPECT_TRUE(saveData.achievementData.CheckLevelUpAll());
    EXPECT_EQ(saveData.itemDataList.GetItemCount(5), 2);
    EXPECT_FALSE(saveData.achievementData.IsMaxLevel(GoalType::TotalGold));

    saveData.playerData.AddGold(50);
    EXPECT_TRUE(saveData.achievementData.CheckLevelUpAll());
    EXPECT_FALSE(saveData.achievementData.CheckLevelUpAll());
    EXPECT_EQ(saveData.itemDataList.GetItemCount(5), 3);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_TRUE(saveData.achievementData.IsMaxLevel(GoalType::TotalGold));
}

TEST_F(RecordsTest, ARewardCanCompleteAnEarlierGoalAndAFullFigureShowsNothing) {
    // Three figure levels are open before the check. The first reward makes it four, which
    // completes the last goal, and the same call has to notice that. Figure 2 is already at level
    // 9, so its reward has nothing to show.
    saveData.unlockFigureData.Insert(2, 9);
    AddGoal(GoalType::TotalWinCount, 1, 0, RewardType::Figure, 1);
    AddGoal(GoalType::TotalWinCount, 2, 0, RewardType::Figure, 2);
    AddGoal(GoalType::UnlockTotalFigureLevel, 1, 4, RewardType::Equip, 4);
    EXPECT_TRUE(saveData.achievementData.CheckLevelUpAll());
    EXPECT_TRUE(saveData.unlockFigureData.IsUnlock(1, 2));
    EXPECT_TRUE(saveData.equipDataList.HaveEquip(4));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].data.level, 2);
}

TEST_F(RecordsTest, RepairConvertsOldRewardBitsAndGivesSilently) {
    for (const int level : {1, 2, 3, 4}) AddGoal(GoalType::TotalChest, level, level, RewardType::Item, level);
    AchievementDetailData& detail = saveData.achievementData.GetDetail(GoalType::TotalChest);
    // Bits 0, 1 and 3 say that levels 1, 2 and 4 were received. Level 3 is reached by the value 3
    // but was not given, so Repair hands out item 3 alone. The level ends at 4 because of its bit,
    // although the value is below 4.
    detail = {.goalType = GoalType::TotalChest, .level = 2, .value = 3, .getFlag = 0b1011};
    const Log::Capture log;
    saveData.achievementData.Repair();
    EXPECT_TRUE(log.Contains("旧Flags 11 3 2"));
    EXPECT_EQ(std::pair(detail.level, detail.getFlag), std::pair(4, 0));
    EXPECT_THAT(saveData.itemDataList.itemDataList, ElementsAre(Property(&ItemData::ItemId, 3)));
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(RecordsTest, FlagExpressions) {
    CutSceneFlagData& flags = saveData.cutSceneFlagData;
    // The first three leave -1, 5 and 3 in turn, and the malformed rest keep the 3. The suffix
    // becomes part of the key, a_3.
    for (const char* assignment : {"a = -1", "a += 6", "a-=2", "a", "a=x", "a+="})
        flags.SetValueString(assignment, "_3");
    EXPECT_THAT(flags.flag, ElementsAre(FieldsAre("a_3", 3)));
    EXPECT_THAT(TakeErrors(), SizeIs(2));

    for (const char* holds : {"a>=3", "a <= 3", "a==3", "a!=-3", "a<4", "a>2", "missing==0"})
        EXPECT_TRUE(flags.CheckValueString(holds, "_3")) << holds;
    for (const char* fails : {"a>=4", "a<=2", "a==4", "a!=3", "a<3", "a>3", "a=3", ">=0", "", "a>"})
        EXPECT_FALSE(flags.CheckValueString(fails, "_3")) << fails;
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace

}  // namespace Ombrisel2
