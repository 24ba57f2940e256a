/*
 * Checks the compiler that turns tables and texts written by hand into the CSV that the game
 * loads. Each test writes small sources into a temporary folder; CompileContent reads the folder
 * as a whole and either returns the tables by name or throws with the file and line of a fault.
 * PackContent writes its results to two folders, one plain and one scrambled. Sprites are checked
 * just when a folder of assets is given as well.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "data/save/WordForm.h"
#include "pack/content/Content.h"

namespace Ombrisel2::Pack {
namespace {

using testing::HasSubstr;

class ContentTest : public testing::Test {
protected:
    // Text 1 is there from the start so that table rows can name it; naming an unknown text is a
    // fault of its own.
    void SetUp() override { Write("texts/a.txt", "1 | 一 | one | 一 | 一\n"); }
    // The tests of one process share one path, so what one of them left behind would be compiled
    // by the next.
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& file, std::string_view text) { WriteOutput(folder / file, text); }

    // Gives the complaint, or an empty string if the folder compiles. An exception that is not a
    // runtime_error goes through and fails the test.
    std::string Fault(const std::filesystem::path& assets = {}) const {
        try {
            CompileContent(folder, assets);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    // The process id keeps tests that run at the same time in separate processes out of each
    // other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ombrisel2-content-" + std::to_string(getpid()));
};

TEST_F(ContentTest, PutsNamedColumnsInTheGamesOrderAndFillsTheRest) {
    // The columns need not follow the game's order, and note is accepted without leaving a trace
    // in the output. The cell attack:3 hit:-5 becomes the pairs 4,3 and 13,-5, and columns that
    // are not named here are filled in.
    Write("tables/equipmaster.txt",
          "# A comment\n"
          "modifiers       | note | id | category | name | rarity | icon | bane\n"
          "attack:3 hit:-5 | any  | 7  | axe      | 1    | 2      | Axe  | beast\n");
    EXPECT_EQ(CompileContent(folder).at("equipmaster"),
              "7,1,3,Axe,2,11,0,0,0,0,0,0,0,4,3,13,-5,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
}

TEST_F(ContentTest, WritesTextsEscapedAndTheSameAgainScrambled) {
    // This replaces the a.txt of SetUp, so text 2 is the only one left. In the result a comma
    // becomes a tab, since commas part the cells, and \n becomes a form feed, since a line break
    // ends the row. \s keeps a space at the end of a cell, where plain spaces are trimmed.
    Write("texts/a.txt", "2 | あ{0} | a, {0}\\nb\\s | {0}甲 | {0}乙\n");
    PackContent({folder.string(), (folder / "plain").string(), (folder / "scrambled").string()});

    const std::string csv = "2,あ{0},a\t {0}\fb ,{0}甲,{0}乙\n";
    EXPECT_EQ(ReadSource(folder / "plain/textmaster.csv"), csv);
    // Undoing the scrambling must give back the plain text byte for byte.
    EXPECT_EQ(WordForm::D(WordForm::StrToIntArray(ReadSource(folder / "scrambled/textmaster"))), csv);
}

TEST_F(ContentTest, NamesTheFileAndLineOfAFault) {
    const std::string abilities = "id | name | element | description\n1 | 1 | heal | 1\n";
    const std::string stages = "stage | cells\n1 | o o\n";
    const std::string goals =
        "goal | name | tab | level | needs | rewardType\nTotalGold | 1 | 1 | 1 | 5 | None\n";
    const struct {
        std::string file, text, fault;
    } cases[] = {
        {"texts/b.txt", "\n1 | a | b | c | d", "b.txt:2: error: text 1 is already at"},
        {"texts/b.txt", "2 | a | b | | d", "b.txt:1: error: the Simplified Chinese is missing"},
        {"texts/b.txt", "2 | {0} | {1} | {0} | {0}", "b.txt:1: error: the English has other placeholders"},
        {"tables/nomaster.txt", "id", "nomaster.txt:1: error: the game has no table"},
        {"tables/abilitymaster.txt", "id | colour", ":1: error: there is no column \"colour\""},
        {"tables/abilitymaster.txt", abilities + "2 | 1 | heal", ":3: error: 3 cells under 4"},
        {"tables/abilitymaster.txt", abilities + "2.5 | 1 | heal | 1",
         ":3: error: id: \"2.5\" is not a whole"},
        {"tables/abilitymaster.txt", abilities + "2 | 1 | 5 | 1", ":3: error: element: \"5\" is not one of"},
        {"tables/abilitymaster.txt", abilities + "2 | | heal | 1", ":3: error: name is missing"},
        {"tables/abilitymaster.txt", abilities + "1 | 1 | heal | 1", ":3: error: id 1 is already at"},
        {"tables/abilitymaster.txt", abilities + "2 | 9 | heal | 1", ":3: error: there is no text 9"},
        {"tables/stageshapemaster.txt", stages + "1 | o o o o o o o o o", ":3: error: cells takes at most 8"},
        {"tables/chaptermaster.txt", "id | name | maxRank | description\n0 | 1 | 5 | 1\n2 | 1 | 5 | 1",
         ":3: error: there is no chapter 1 before it"},
        {"tables/rankupmaster.txt", "id | nextExp | totalExp\n2 | 5 | 5\n4 | 5 | 10",
         ":3: error: there is no rank 3 before it"},
        {"tables/achievementmaster.txt", goals + "TotalGold | 1 | 1 | 3 | 9 | None",
         ":3: error: there is no level 2 of goal 1 before it"},
        {"tables/achievementmaster.txt", goals + "TotalGold | 1 | 1 | 1 | 9 | None",
         ":3: error: level 1 of goal 1 is there twice"},
        {"tables/achievementmaster.txt", goals + "TotalSpellCount | 1 | 1 | 1 | 9 | None",
         ":3: error: goal: \"TotalSpellCount\" is not one of"},
    };
    for (const auto& [file, text, fault] : cases) {
        Write(file, text);
        EXPECT_THAT(Fault(), HasSubstr(fault));
        // The folder is compiled as a whole, so a faulty file left here would spoil the next case.
        std::filesystem::remove(folder / file);
    }
}

TEST_F(ContentTest, LooksForARewardInTheTableOfItsType) {
    Write("tables/equipmaster.txt", "id | category | name | rarity | icon\n7 | axe | 1 | 1 | Axe\n");
    Write("tables/itemmaster.txt",
          "id | name | icon | category | description | order\n8 | 1 | Pie | 1 | 1 | 1\n");
    // 7 is the id of a piece of equipment and the only item is 8, so the same reward is right or
    // wrong by its type alone.
    const std::string row =
        "goal | name | tab | level | needs | reward | rewardType\nTotalGold | 1 | 1 | 1 | 5 | 7 | ";

    Write("tables/achievementmaster.txt", row + "Equip");
    EXPECT_EQ(Fault(), "");
    Write("tables/achievementmaster.txt", row + "Item");
    EXPECT_THAT(Fault(), HasSubstr("achievementmaster.txt:2: error: there is no itemmaster 7"));
}

TEST_F(ContentTest, RefusesARowThatNamesAChapterThatIsNotThere) {
    Write("tables/chaptermaster.txt", "id | name | maxRank | description\n0 | 1 | 5 | 1\n1 | 1 | 5 | 1\n");
    const std::string items =
        "id | name | icon | category | description | order | exchangeFrom\n8 | 1 | Pie | 1 | 1 | 1 | ";
    // Chapters 0 and 1 exist. An empty cell names no chapter, and that is allowed.
    const std::pair<std::string, std::string> cases[] = {
        {"1", ""}, {"", ""}, {"4", "itemmaster.txt:2: error: there is no chaptermaster 4"}};
    for (const auto& [chapter, fault] : cases) {
        Write("tables/itemmaster.txt", items + chapter);
        // HasSubstr with an empty string matches any complaint, so the cases without a fault need
        // this comparison too.
        EXPECT_EQ(Fault().empty(), fault.empty()) << chapter;
        EXPECT_THAT(Fault(), HasSubstr(fault));
    }
}

TEST_F(ContentTest, ChecksSpritesOnlyWhenGivenTheAssets) {
    Write("tables/shopmaster.txt", "id | name | greeting | face\n1 | 1 | 1 | Alias\n2 | 1 | 1 | Nobody\n");
    Write("assets/art/faces.svg", R"(<svg><symbol id="Face" data-alias="Alias"/></svg>)");
    Write("assets/sounds/Coins.txt", "");

    // Without the assets the faces are not looked up, so the unknown one passes.
    EXPECT_EQ(Fault(), "");
    EXPECT_EQ(Fault(folder / "assets"),
              (folder / "tables/shopmaster.txt").string() + ":3: error: there is no sprite Nobody");
}

TEST_F(ContentTest, APieceOfEquipmentHasARarityThatCanBeShown) {
    // The sprites decide which rarities will do: 5 finds Icon_Rare5, while 6, changed in the table
    // alone, fails for want of Icon_Rare6.
    Write("tables/equipmaster.txt", "id | category | name | rarity | icon\n7 | axe | 1 | 5 | Axe\n");
    Write("assets/art/things.svg", R"(<svg><symbol id="Axe"/><symbol id="Icon_Rare5"/></svg>)");
    Write("assets/sounds/Coins.txt", "");
    EXPECT_EQ(Fault(folder / "assets"), "");

    Write("tables/equipmaster.txt", "id | category | name | rarity | icon\n7 | axe | 1 | 6 | Axe\n");
    EXPECT_THAT(Fault(folder / "assets"),
                HasSubstr("equipmaster.txt:2: error: there is no sprite Icon_Rare6"));
}

}  // namespace
}  // namespace Ombrisel2::Pack
