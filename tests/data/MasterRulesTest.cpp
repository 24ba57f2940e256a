/*
 * Tests the values that master rows work out for themselves, from modifier strength and texts to
 * rewards, chapter crowns and chests. Tests fill the global tables and saveData before the call,
 * by hand or through ConvertCSV, because many of the methods look up names, quests and progress
 * there. Many expected values sit on a rounding step, a clamp or a range boundary, so a small
 * change in a formula shows up.
 */
#include "support/TestData.h"

namespace Ombrisel2 {
namespace {

using namespace testing;
using HendouType = EquipMaster::HendouType;
using TreasureType = QuestMaster::TreasureType;

using MasterRulesTest = DataTest;

// A positive HP modifier gains the full enhancement, 3 + 4 = 7. A negative one moves down by what
// fits half of it, rounded down: -3 with 5 gives -5 and with 1 stays -3. Zero stays zero, 1 with
// -5 stops at 0, HitRate gains three a step (5 + 2 * 3 = 11) and HaveGold does not grow.
TEST_F(MasterRulesTest, EnhancementGrowsAModifierAwayFromZero) {
    const struct {
        HendouType type;
        int base, enhance, expected;
    } cases[] = {{HendouType::HP, 3, 4, 7},          {HendouType::HP, -3, 5, -5},
                 {HendouType::HP, -3, 1, -3},        {HendouType::HP, 0, 9, 0},
                 {HendouType::Restriction, 1, 3, 2}, {HendouType::HitRate, 5, 2, 11},
                 {HendouType::HP, 1, -5, 0},         {HendouType::HaveGold, 4, 9, 4}};
    for (const auto& [type, base, enhance, expected] : cases) {
        EquipMaster equip;
        equip.hendouParam[1] = {type, base};
        EXPECT_EQ(equip.GetHendouValue(type, enhance), expected) << ToInt(type) << ' ' << base;
    }
}

TEST_F(MasterRulesTest, EquipmentDescribesItself) {
    AddTexts({{1, "Sword"},
              {2, "Rock"},
              {923, "HP{0}"},
              {926, "Atk{0}"},
              {536, "Attack"},
              {610, "Human"},
              {1075, "{0}:{1}"},
              {1076, "{0}/{1}"}});
    AddRow(battleObjectMaster, 7).nameId = 2;
    EquipMaster equip;
    equip.nameID = 1;
    equip.categoryID = 7;
    equip.hendouParam = {{{HendouType::HP, -2}, {}, {HendouType::AtrPAttack, 1}}};
    EXPECT_EQ(equip.GetNameText(0) + equip.GetNameText(2) + equip.GetEquipSpriteName(),
              "SwordSword+2_Equip07");
    EXPECT_EQ(equip.GetHendouString(1), "HP-2 Atk+2 ");
    EXPECT_EQ(equip.GetElementBit(), 0b10);

    EXPECT_EQ(equip.GetTokkouString(2), "");
    equip.battlePanel = 7;
    EXPECT_EQ(equip.GetTokkouString(2), "Rock/+0");
    // battlePanel is still 7 here, so the syuzoku text takes precedence when both are set.
    equip.syuzoku = 10;
    equip.syuzokuPowup = 3;
    EXPECT_EQ(equip.GetTokkouString(2), "Human:Attack+6");
}

TEST_F(MasterRulesTest, ItemTextsNameTheAmountAndTheBoundCharacter) {
    StartNewGame();
    AddTexts({{1, "{0} for {1}"}});
    ItemMaster item;
    item.textAfter = item.description = 1;
    item.effectParam = 5;
    item.effectMulData = {150};
    item.target = ItemMaster::TargetType::All;
    EXPECT_EQ(item.GetDescriptionText(), "5 for 8");
    item.target = ItemMaster::TargetType{2};
    // 5 * 150% * 3 is 22.5, cut to 22. Cutting per item first would give 7 * 3 = 21, so the cut
    // has to come last.
    EXPECT_EQ(item.GetAfterText(3, 1), "22 for Hero");
    EXPECT_EQ(item.GetAfterText(INT32_MAX, 7), "2147483647 for Hero");
}

TEST_F(MasterRulesTest, AffinitiesMoveAFiguresLimitButNeverBelowOne) {
    CharacterMaster character;
    character.troopLimitCount = {2, 0, 0, -20};
    EXPECT_EQ(AddFigure(1, {{FigureElement::Attacker, 1}}).GetLimitCount(character), 11);
    // The floor of one applies after each affinity in turn, not to the sum: 9 - 20 becomes 1, then
    // + 2 gives 3, where summing first would end at 1. The 9 follows from the case above, 11 - 2.
    EXPECT_EQ(
        AddFigure(2, {{FigureElement::Curse, 1}, {FigureElement::Attacker, 1}}).GetLimitCount(character), 3);
}

TEST_F(MasterRulesTest, SpellsAndObjectsScaleWithLevel) {
    AddTexts({{1, "makes {0}"}, {2, "Rock"}, {3, "{0}/{1}"}});
    BattleObjectMaster& object = AddRow(battleObjectMaster, 7);
    object.nameId = 2;
    object.descriptionTextId = 3;
    object.arg = -3;
    object.value = -0.9f;
    object.value2 = 1.5f;
    // Level 4 is three steps above level 1: -3 - 3 * 0.9 = -5.7 is shown as 5, without sign or
    // fraction, and 3 * 1.5 = 4.5 as 4.
    EXPECT_EQ(object.GetDescription(4), "5/4");

    spellMaster.ConvertCSV("1,0,1,4,2,1,7,1.5,0.2,50,2.5,,0,,0,1,0,0\n");
    const SpellMaster& spell = spellMaster.Get(1);
    EquipMaster wand;
    wand.hendouParam[0] = {HendouType::SpellSuccessRate, 10};
    // Level 3 counts as two steps, so the cost is 4 + 2 * 2 = 8. The success rate likewise starts
    // from 50 + 2 * 2.5 = 55, and the wand and the last argument supply the other 112.
    EXPECT_EQ(spell.GetUseMP(3), 8);
    EXPECT_EQ(spell.GetSpellEffectParam(3), 3);
    EXPECT_EQ(spell.GetSuccessRate(3, &wand, 1, 100), 167);
    EXPECT_EQ(spell.GetDescriptionText(3), "makes Rock Lv.3");
}

TEST_F(MasterRulesTest, ATipIsNotRepeatedWhileThereIsAnother) {
    EnemyMaster enemy;
    saveData.battleData.tips = 10;
    enemy.tips = {10, 11, 10};
    // The pick is random, hence the repeats. GetTips must not store its pick in saveData, or the
    // second call would have to avoid 11.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(enemy.GetTips(), 11);
    enemy.tips = {10, 10, 10};
    EXPECT_EQ(enemy.GetTips(), 10);
}

TEST_F(MasterRulesTest, QuestRewardsAndTreasures) {
    QuestMaster quest;
    // Item 1901 is shifted by the level, 1901 + 4 - 1 = 1904, while the other ids come back
    // unchanged.
    for (const auto [type, id, expected] : {std::tuple{RewardType::Item, 1901, 1904},
                                            {RewardType::Item, 1902, 1902},
                                            {RewardType::Item, 0, 0},
                                            {RewardType::Equip, 1801, 1801}}) {
        quest.rewardType = type;
        quest.rewardId = id;
        EXPECT_EQ(quest.GetRewardId(4), expected);
    }
    quest.item = {1, 2, 3, 4, 5};
    quest.equip[5] = 66;
    quest.rareItem = 77;
    // The rolls sit on the boundaries: 35 is the last for the first slot, 36 the first for the
    // second, and 95 and 96 part the fourth from the fifth.
    for (const auto [roll, item] : {std::pair{35, 1}, {36, 2}, {66, 3}, {95, 4}, {96, 5}})
        EXPECT_EQ(quest.GetTreature(TreasureType::Item, roll), item);
    EXPECT_EQ(quest.GetTreature(TreasureType::Equip6, 0), 66);
    EXPECT_EQ(quest.GetTreature(TreasureType::RareItem, 0), 77);
}

TEST_F(MasterRulesTest, AChapterCountsTheCrownsOfItsOpenQuests) {
    StartNewGame();
    saveData.playerData.SetUnlockChapter(3);
    AddRow(questMaster, 2).crown = AddRow(questMaster, 3).crown = 1;
    AddRow(questMaster, 3).unlockQuestId = 2;
    ChapterMaster chapter;
    chapter.mainQuest = {1, 2};
    chapter.subQuest = {0, 3};
    EXPECT_EQ(chapter.GetLastMainQuest(), 2);
    EXPECT_EQ(chapter.ChapterCrownCount(), 3);

    // Clearing quest 2 opens quest 3, which raises the chapter's total from 3 to 6. The 0 in
    // subQuest is an empty slot.
    saveData.questInfoList.SetClearCount(2);
    saveData.questInfoList.AddCrownCount(1, 2);
    EXPECT_EQ(chapter.ChapterCrownCount(), 6);
    EXPECT_EQ(chapter.GetCrownCount(), 1);
    EXPECT_FALSE(chapter.IsAllClearMainQuest());
    saveData.questInfoList.SetClearCount(1);
    EXPECT_TRUE(chapter.IsAllClearMainQuest());
}

TEST_F(MasterRulesTest, EventsOpenByPlayingOrByFlags) {
    eventMaster.ConvertCSV("10,1,0,0,,,\n11,2,0,1,A,1,2\n");
    saveData.questDataList.AddPlayedCutScene(10);
    EXPECT_FALSE(EventMaster::HasPlayable(1));
    saveData.questInfoList.SetClearCount(1);
    EXPECT_TRUE(EventMaster::HasPlayable(1));

    saveData.questInfoList.SetClearCount(2);
    saveData.cutSceneFlagData.SetValue("A_1", 1);
    saveData.cutSceneFlagData.SetValue("A_2", 2);
    EXPECT_FALSE(EventMaster::HasPlayable(2));
    // Row 11 wants two flags with prefix A at value 1. A_1 counts, A_2 holds 2 and does not, so
    // A_9 makes the second.
    saveData.cutSceneFlagData.SetValue("A_9", 1);
    EXPECT_TRUE(EventMaster::HasPlayable(2));
}

TEST_F(MasterRulesTest, MapCellsCarryLevelsAndOffsets) {
    using MapInfo = QuestMapMaster::MapInfo;
    // Joins the cell's panel at levels 1, 2 and 3, with N where there is none, so a mark of 2
    // gives NBN and 2-, from level 2 up, gives NBB.
    const auto levels = [](const char* cell) {
        const MapInfo info = MapInfo::Parse(cell).value();
        return info.StageData(1) + info.StageData(2) + info.StageData(3);
    };
    EXPECT_EQ(levels("B|2=#93c47d"), "NBN");
    EXPECT_EQ(levels("B|2-=#93c47d"), "NBB");
    EXPECT_EQ(levels("B|2|?=#93c47d"), "BBB");

    const MapInfo info = MapInfo::Parse("C1|z10|y-5|!=#3d85c6").value();
    EXPECT_THAT((std::array{info.offsetZ, info.offsetY, info.BGType(), int{info.cursorHide}}),
                ElementsAre(10, -5, 2, 1));
    for (const char* bad : {"B", "B||2=#ffffff", "B|zz=#ffffff"}) EXPECT_FALSE(MapInfo::Parse(bad)) << bad;
}

TEST_F(MasterRulesTest, ABoardsChestsDependOnTheLevel) {
    std::map<int, std::string> cells{{31, "A=#93c47d"}, {37, "T=#93c47d"}, {40, "E|2-=#93c47d"}};
    // A board row holds 900 cells, 30 by 30. try_emplace fills the gaps and leaves the three cells
    // set above alone; index 31 is (1, 1).
    for (int index = 0; index < 900; ++index) cells.try_emplace(index, "=#ffffff");
    ParamLoader<QuestMapMaster> map;
    map.ConvertCSV(Row(900, cells));
    questMapMasterList.Add(5, map);
    ParamLoader<SugorokuMaster> layout;
    layout.ConvertCSV(Row(27, {{1, "A"}, {3, "1"}}) + Row(27, {{1, "T"}, {2, "1"}}) +
                      Row(27, {{1, "E"}, {2, "2"}}));
    sugorokuMasterList.Add(5, layout);
    sugorokuPanelMaster.ConvertCSV(Row(11, {{0, "1"}, {3, "1"}}) + Row(11, {{0, "2"}, {3, "1"}, {4, "3"}}));
    questMaster.ConvertCSV(Row(55, {{0, "9"}, {11, "5"}, {35, "333"}}));

    EXPECT_EQ(QuestMapMaster::OfBoard(5).FindStart(1), (MapCell{1, 1}));
    EXPECT_TRUE(QuestMapMaster::OfBoard(5).GetMapData(31, 0).IsNone());
    EXPECT_THAT(SugorokuMaster::GetTreasureListCount(5, 1), ElementsAre(37));
    EXPECT_THAT(SugorokuMaster::GetTreasureListCount(5, 3), ElementsAre(37, 40));
    EXPECT_THAT(SugorokuMaster::GetTreasureList(9, 3), ElementsAre(333));
}

}  // namespace

}  // namespace Ombrisel2
