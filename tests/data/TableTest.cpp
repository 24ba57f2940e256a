/*
 * Feeds short CSV texts to the master tables and checks which rows are kept, where each cell lands
 * and which errors are logged. Most table tests call ConvertCSV or Convert and then look rows up,
 * while the column tests read a single row through a CellReader. The tables and the error log are
 * shared, so a test takes the errors it has caused with TakeErrors.
 */
#include "support/TestData.h"

namespace Ombrisel2 {
namespace {

using namespace testing;

using TableTest = DataTest;

/// A row in which each cell holds its own column number.
std::string NumberedRow(int columns, std::map<int, std::string> cells = {}) {
    // try_emplace leaves the given cells alone and fills only the gaps: three columns with cell 1
    // set to "x" become 0, x, 2.
    for (int column = 0; column < columns; ++column) cells.try_emplace(column, std::to_string(column));
    return Row(columns, cells);
}

/// Such a row as read, having checked that one cell fewer is refused.
template <class T>
T ReadNumbered(int columns, const std::map<int, std::string>& cells = {}) {
    const CSV::Row full = CSV::Convert(NumberedRow(columns, cells)).front();
    // The span only looks into the full row, which must therefore outlive the reader. The short
    // row goes into a temporary, so a half-filled result cannot reach the row that is returned.
    CellReader tooShort(std::span(full).first(columns - 1));
    EXPECT_FALSE(T().Set(tooShort)) << T::tableName;

    T row;
    CellReader reader(full);
    EXPECT_TRUE(row.Set(reader)) << T::tableName;
    return row;
}

// A tab inside a cell stands for a comma and a form feed for a line break. Quotes have no meaning,
// so a comma between them still splits, and a carriage return stays in its cell. A closing newline
// starts no further row, but an empty line gives a row with one empty cell.
TEST(CSV, SplitsAndUnescapesAndNothingElse) {
    using Rows = std::vector<CSV::Row>;
    EXPECT_EQ(CSV::Convert(""), Rows{});
    EXPECT_EQ(CSV::Convert("1,a\tb,c\fd\n"), (Rows{{"1", "a,b", "c\nd"}}));
    EXPECT_EQ(CSV::Convert("\"a, b\"\r\n\n"), (Rows{{"\"a", " b\"\r"}, {""}}));
}

TEST_F(TableTest, KeepsFileOrderAndTheFirstOfTwoIds) {
    // The second row with id 5 is dropped with an error and reading goes on. The last row shows
    // that spaces, a plus sign and a carriage return around a number are accepted.
    rankupMaster.ConvertCSV("5,50,0\n5,51,0\n 2 ,+20,0\r\n");
    EXPECT_THAT(rankupMaster.GetAll(),
                ElementsAre(Field(&RankupMaster::nextExp, 50), Field(&RankupMaster::nextExp, 20)));
    EXPECT_EQ(rankupMaster.Find(3), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("IDがかぶっています rankupmaster 5 2")));
}

TEST_F(TableTest, ABadRowEndsTheFile) {
    // The bad rows are an empty line, one too short, an empty cell, a fraction, a letter and a
    // number one above the largest 32-bit int. In each case the good third row is not read either,
    // so the count stays at 1.
    for (const std::string bad : {"", "2,1", "2,,0", "2,1.5,0", "2,x,0", "2,2147483648,0"}) {
        ParamLoader<RankupMaster> table;
        table.ConvertCSV("1,1,0\n" + bad + "\n3,1,0\n");
        EXPECT_EQ(table.Count(), 1) << bad;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("row 2")));
    }
    figureMaster.ConvertCSV(Row(55, {{5, "10"}}));
    cutSceneMaster.ConvertCSV("7,8,x,a,b\n");
    EXPECT_EQ(figureMaster.Count() + cutSceneMaster.Count(), 0);
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), testing::Contains("ERROR : CutSceneID : 7 8 0")));
}

TEST_F(TableTest, StagesAndEventsKeepABadRowAsFarAsItWasRead) {
    // The first row breaks at x, before its icon name, but is kept. That is why the name for shape
    // 4 is empty although the second row has one.
    stageShapeMaster.ConvertCSV("1,4,1,7,x,1,1,1,1,1,Icon,9\n2,4,1,1,0,0,1,1,1,1,Other,5\n");
    EXPECT_EQ(StageShapeMaster::GetStagePanelCount(4), 8);
    EXPECT_EQ(StageShapeMaster::GetStageShapeIconName(4), "");

    // The second event breaks at x and keeps a count of 0, while an empty cell in the same place
    // lets the third read on to its 2. The ids 10 and 12 at the ends show that the broken one
    // between them was not dropped.
    eventMaster.ConvertCSV("10,1,0,1,,,\n11,1,0,0,A,x,2\n12,1,0,0,A,,2\n");
    const auto events = EventMaster::GetList(1);
    EXPECT_THAT(events, ElementsAre(Field(&EventMaster::unlocked, true), Field(&EventMaster::questLvCount, 0),
                                    Field(&EventMaster::questLvCount, 2)));
    EXPECT_EQ(events.back()->ID, events.front()->ID + 2);
}

// As each cell holds its column number, the expected values are the columns themselves, and a
// field read one column too early or late is off by one.
TEST_F(TableTest, ColumnsLandInTheirFields) {
    const auto figure = ReadNumbered<FigureMaster>(55);
    EXPECT_EQ(figure.element[2], (FigureMaster::Element{FigureElement::LifeFall, 10}));
    EXPECT_THAT((std::array{figure.Cost(1), figure.description, figure.magic[0], figure.equipCategory[0],
                            figure.GetAIParam(FigureMaster::AIParamEnum::SpellRate)}),
                ElementsAre(13, 21, 22, 24, 54));

    // Text in column 37 would make a number read there fail, and bgmID must still land on 38.
    const auto enemy = ReadNumbered<EnemyMaster>(43, {{37, "never read"}});
    EXPECT_THAT(enemy.troopFigure, ElementsAre(3, 5, 7, 9, 11));
    EXPECT_THAT((std::array{enemy.aiType[0], enemy.expMul, enemy.stageShape, enemy.bgmID, enemy.bgTheme}),
                ElementsAre(17, 23, 27, 38, 42));

    const auto quest = ReadNumbered<QuestMaster>(55);
    EXPECT_THAT(
        (std::array{quest.sugorokuMapId, quest.enemyRank[0], quest.boss, quest.item[0], quest.trendArmor[0]}),
        ElementsAre(11, 16, 31, 39, 52));

    // Cells 19 and 21 choose the kinds of the values that follow them, so the lookup for MP finds
    // the 22 next to cell 21.
    const auto equip = ReadNumbered<EquipMaster>(30, {{19, "1"}, {21, "2"}});
    EXPECT_THAT((std::array{equip.spell, equip.GetHendouValue(EquipMaster::HendouType::MP),
                            equip.enhanceAchive[0].ID, equip.unlockQuestId}),
                ElementsAre(11, 22, 23, 29));

    EXPECT_THAT(ReadNumbered<ShopMaster>(14).item, ElementsAre(5, 7, 9, 11, 13));
    EXPECT_EQ(ReadNumbered<ItemMaster>(22).SE, "15");
    EXPECT_EQ(ReadNumbered<CharacterMaster>(27).troopLimitCount[0], 13);
    EXPECT_EQ(ReadNumbered<SpellMaster>(18).successRate[0], 9);
    EXPECT_EQ(ReadNumbered<BattleObjectMaster>(31).elementEffect[4].value, 28);
    EXPECT_EQ(ReadNumbered<ChapterMaster>(18).subQuest[0], 11);
    EXPECT_EQ(ReadNumbered<SugorokuMaster>(27).enemy[0], 15);
    EXPECT_EQ(ReadNumbered<SugorokuPanelMaster>(11).converParts, "8");
    EXPECT_EQ(ReadNumbered<PanelThemeMaster>(10).mapchip[0], "3");
    EXPECT_EQ(ReadNumbered<AchievementMaster>(8).goalVal, 5);
    // The loop point may be written with an exponent: 1.5e1 is 15.
    EXPECT_EQ(ReadNumbered<BGMMaster>(5, {{3, "1.5e1"}}).loopEnd, 15);
}

TEST_F(TableTest, TextsComeFromOneLanguagesColumn) {
    TextMaster::Convert("1,古い,old\n", Define::Language::English);
    // The second call replaces the texts of the first, so text 1 is gone. Text 3 has no English
    // column and is passed over silently; its error comes only when GetText asks for it.
    TextMaster::Convert("2,二,two\n3,三\n\n2,弐,again\nx,?,bad\n", Define::Language::English);
    EXPECT_EQ(TextMaster::GetText(2), "two");
    EXPECT_FALSE(TextMaster::HasText(1));
    EXPECT_EQ(TextMaster::GetText(3), "-TEXT ERROR- 3");
    EXPECT_THAT(TakeErrors(), ElementsAre("ErrorConvertNavitext:2, again", "ErrorConvertNavitext:x, bad",
                                          "テキストデータID 3 が見つかりません"));
}

TEST_F(TableTest, TextsTakeArgumentsAndGameValues) {
    AddRow(itemMaster, 5).nameID = 50;
    AddRow(itemMaster, 6).nameID = 60;
    saveData.playerData.SetGold(1200);
    saveData.itemDataList.AddItemCount(5, 3);
    AddTexts({{1, "{1}{{{0}}} {2}"},
              {2, "^G^/^G^/^C^ ^I5^x^H5^ ^I9^ ^H9^ ^H99999999999^ ^I^ ^I6^"},
              {50, "Tonic"},
              {60, "^I6^"}});

    EXPECT_EQ(TextMaster::GetText(1), "{1}{{{0}}} {2}");
    // An inserted argument is not read again: its ^G^ and {0} stay as they are. Doubled braces
    // become single ones around the 5, and {2} stays because only two arguments were given.
    EXPECT_EQ(TextMaster::GetText(1, 5, "^G^{0}"), "^G^{0}{5} {2}");
    // Marks that name no item, no number or one too large stay as written, but the count of an
    // unowned item is 0. Item 6 is named by its own mark, which is inserted once and not expanded
    // again without end.
    EXPECT_EQ(TextMaster::GetText(2), "1200/1200/0 Tonicx3 ^I9^ 0 ^H99999999999^ ^I^ ^I6^");
}

}  // namespace

}  // namespace Ombrisel2
