/*
 * Checks the compiler that turns a board drawn in text into the game's map and layout tables. The
 * fixture reads a board against a shared legend and a small catalogue of panels, and ProveRoutes
 * then looks for panels with no way on to the goal and for other faults of the road. Such faults
 * come as exceptions that name a source line. Enemies and themes work differently: reading records
 * them in references, and they are held against the defined ids when Check is called, so Define
 * must come before Check.
 */
#include <gmock/gmock.h>

#include "data/master/CSV.h"
#include "pack/content/BoardReader.h"
#include "pack/content/BoardRoutes.h"
#include "pack/content/BoardWriter.h"

namespace Ombrisel2::Pack {
namespace {

using testing::HasSubstr;

// A board's own lines before its grid can add symbols or replace these, as the fault cases do with
// e, G and c. The to=X of W names a symbol that must stand exactly once on a board with a warp.
constexpr std::string_view sharedLegend = R"(
% = Tree
A = Start
G = Goal enemy=21
. = Plain
? = Plain hidden
* = Plain unavoidable
c = Chest
C = CheckPoint enemy=22
K = Seal clears=1
f = Forest
~ = Slide
W = Warp to=X
X = Plain
)";

class BoardTest : public testing::Test {
protected:
    // emptyChests holds the 7 that the catalogue gives to RareChest; the case about a quest that
    // names no prize depends on it.
    Board Read(std::string_view text, Heading heading = Heading::Right) {
        const BoardQuest quest{.id = 101, .heading = heading, .emptyChests = {7}};
        return ReadBoard("b.txt", text, BoardLegend::Read("legend.txt", sharedLegend), quest, catalogue);
    }

    /// The compiler's complaint about a board, or "" for a sound one.
    std::string Fault(std::string_view text, Heading heading = Heading::Right) {
        // Reading can throw as well as proving, so both stand inside the try and a test need not
        // care which of them found the fault.
        try {
            ProveRoutes(Read(text, heading));
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    using enum PanelEffect;
    // Declared ahead of the catalogue, which keeps using this very object: tests define ids here
    // after the catalogue is built, and Read records what a board uses in it.
    References references;
    BoardCatalogue catalogue{{{"Plain", {1, None}},
                              {"Start", {2, Start}},
                              {"Goal", {3, Goal}},
                              {"Enemy", {4, Enemy}},
                              {"Chest", {5, Treasure}},
                              {"RareChest", {6, Treasure, 7}},
                              {"CheckPoint", {7, CheckPoint}},
                              {"Seal", {8, Seal}},
                              {"Slide", {9, ForceMove}},
                              {"Warp", {10, Warp}},
                              {"Tree", {11, NoMove}},
                              {"Forest", {12, NoMove, 1}}},
                             references};
};

TEST_F(BoardTest, AcceptsChestsThatOnlySomePlayersReach) {
    // The gate is the one way to the chest: a forest needs the right leader, a seal needs one
    // clear, and the third panel is hidden. The lower road to the goal stays open to the others.
    for (const char* gate : {"f", "K", "?"}) {
        EXPECT_EQ(Fault(std::string("grid\n  c\n ") + gate + " .\nA   G\n . .\n  .\n"), "") << gate;
    }
    // W carries the piece to X, from where the chest and then the goal follow on the diagonal.
    EXPECT_EQ(Fault("grid\nA     X\n W     c\n        G\n"), "");
}

TEST_F(BoardTest, FollowsTheQuestsHeading) {
    // The goal lies up and to the left of the start, so both Up and Left allow the step. A heading
    // opens the two diagonals on its side.
    EXPECT_EQ(Fault("grid\nG\n A\n", Heading::Up), "");
    EXPECT_EQ(Fault("grid\nG\n A\n", Heading::Left), "");
    EXPECT_EQ(Fault("grid\n A\nG\n", Heading::Down), "");
    EXPECT_THAT(Fault("grid\nG\n A\n", Heading::Down), HasSubstr("no way on"));
    EXPECT_THAT(Fault("grid\nG\n A\n", Heading::Right), HasSubstr("no way on"));
}

TEST_F(BoardTest, NamesTheLineOfEachFault) {
    const struct {
        const char* board;
        const char* fault;
    } cases[] = {
        {"grid\n .\nA\n .\n  G\n", "b.txt:2: error: '.' in column 2 has no way on"},
        {"grid\n f\nA\n G\n",
         "b.txt:2: error: 'f' in column 2 has no way on to the goal (level 1, 0 clears, a "
         "leader who crosses forest)"},
        {"grid\n K\nA\n G\n", "'K' in column 2 has no way on to the goal (level 1, 1 clears"},
        {"grid\nA G\n K\n", "'A' in column 1 has no way on"},
        {"grid\nA G\n ?\n", "'A' in column 1 has no way on"},
        {"e = Plain\ne@4 = Tree\ngrid\nA G\n e\n", "no way on to the goal (level 4"},
        // The slide carries the piece past the turning to the goal.
        {"grid\nA G\n ~\n  .\n", "b.txt:4: error: '.' in column 3 has no way on"},
        {"grid\nA\n ~ G\n  ?\n", "'?' in column 3 is entered by a slide or a warp"},
        {"grid\n X\nA W\n G\n", "b.txt:2: error: 'X' in column 2 has no way on"},
        {"grid\n W\nA\n G\n", "b.txt:2: error: the warp needs exactly one 'X'"},
        // Anyone may start from the checkpoint, but only a forester gets out.
        {"grid\n  C\n f f\nA   G\n . .\n  .\n", "b.txt:2: error: 'C' in column 3 has no way on"},
        {"grid\nA c\n G\n", "b.txt:2: error: nobody can reach the chest 'c'"},
        {"grid\n *\nA G\n .\n", "'*' in column 2 can be avoided"},
        {"grid\nAG\n", "b.txt:2: error: 'G' is not on the diagonals"},
        {"grid\nA\n z\n", "b.txt:3: error: 'z' is not in the legend"},
        {"grid 29 0\nA\n G\n", "b.txt:3: error: the grid runs off the map"},
        {"\nG = Goal\ngrid\nA\n G\n", "b.txt:2: error: this panel needs enemy="},
        {"c = RareChest\ngrid\nA G\n c\n", "b.txt:1: error: quest 101 names no prize"},
        {"c@3 = Plain\ngrid\nA G\n c\n", "b.txt:1: error: a chest or the start cannot change"},
    };
    for (const auto& [board, fault] : cases) {
        // A dead end counts even if few players can enter it. Routes are tried by level, clears
        // and leader, so the seal K, which opens at one clear, is reported at 1 clears.
        EXPECT_THAT(Fault(board), HasSubstr(fault)) << board;
    }
}

TEST_F(BoardTest, ReportsAnEnemyThatDoesNotExist) {
    references.Define("enemymaster", "221");
    // Enemies are numbered within the chapter: in chapter 2, enemy 3 is 200 + 3. The goal's 21
    // becomes 221, which is defined, so 203 is the one that is missing.
    Read("e = Enemy enemy=3\ngrid\nA G\n e\n");
    EXPECT_THAT([&] { references.Check(); }, testing::ThrowsMessage<std::runtime_error>(
                                                 HasSubstr("b.txt:1: error: there is no enemymaster 203")));
}

TEST_F(BoardTest, ReportsAFieldThemeThatIsNotThere) {
    // Quest 101 is in chapter 2, whose theme a cell takes unless it names one.
    const std::pair<std::string, std::string> cases[] = {
        {"grid\nA G\n", "b.txt:2: error: there is no panelthememaster 2"},
        {"t = Plain theme=13\ngrid\nA G t\n", "b.txt:1: error: there is no panelthememaster 13"},
    };
    for (const auto& [board, fault] : cases) {
        // Drops what the case before has recorded, which Check would otherwise look at again.
        references = {};
        references.Define("panelthememaster", "1");
        references.Define("enemymaster", "21");
        Read(board);
        EXPECT_THAT([&] { references.Check(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault)))
            << board;
    }
}

TEST_F(BoardTest, WritesTheMapWithSceneryAroundTheRoad) {
    const Board board =
        Read("c = Chest from=+1\n? = Plain hidden theme=13\nl = Label 7\ngrid 10 10\n c _\nAlG\n ?\n");
    const auto rows = CSV::Convert(QuestMapCsv(board));
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 900u);
    // The map is 30 x 30 cells in a single row. The grid's origin of 10 10 puts A, in column 0 of
    // row 1, at (10, 11), which is cell 340.
    const auto cell = [&](int x, int y) { return rows[0][x + y * 30]; };
    EXPECT_EQ(cell(10, 11), "A=#3d85c6");
    // A panel is named after the character code of its symbol: 99 for 'c' here, 63 for '?' in the
    // next check.
    EXPECT_EQ(cell(11, 10), "P99|3-=#3d85c6");
    EXPECT_EQ(cell(11, 12), "P63|?=#8e7cc3");
    EXPECT_EQ(cell(11, 11), "Label7=#ffffff");
    // Panels lie where x + y is odd, as at A with 21. Scenery takes such cells near the road, here
    // (8, 11) with 19, and leaves (9, 11) with 20 empty.
    EXPECT_EQ(cell(8, 11), "F=#3d85c6");
    EXPECT_EQ(cell(9, 11), "=#ffffff") << "between the diagonals";
    EXPECT_EQ(cell(13, 10), "=#ffffff") << "a gap";
    EXPECT_EQ(cell(6, 11), "=#ffffff") << "beyond the scenery";
}

TEST_F(BoardTest, WritesARowForEachChangeOfLevel) {
    const std::string csv = BoardLayoutCsv(
        Read("e = Plain scene=+2\ne@8 = Enemy enemy=1/905 rank=2 hp=150\ngrid\nA W X\n e   G\n"));
    // The last nine cells give the replacements at levels 1 to 9. The panel that changes at 8 has
    // None seven times and then its new name twice; one that does not change has None nine times.
    const std::string unreplaced = ",None,None,None,None,None,None,None,None,None\n";
    EXPECT_THAT(csv, HasSubstr("101,P101,1,1,1,0,100,100,0,11012,0,0,1,None,0,0,0,0"
                               ",None,None,None,None,None,None,None,P101L8,P101L8\n"));
    EXPECT_THAT(csv, HasSubstr("101,P101L8,4,4,4,2,150,100,0,0,0,0,1,None,0,201,905,905" + unreplaced));
    EXPECT_THAT(csv, HasSubstr("101,P87,10,10,10,0,100,100,0,0,0,0,1,P88,0,0,0,0" + unreplaced));
    EXPECT_THAT(csv, HasSubstr("101,N,11,11,11,"));
}

}  // namespace
}  // namespace Ombrisel2::Pack
