/*
 * Checks which cells a move encloses and what those lines give. Boards are drawn with Lay, and a
 * figure is tried at the top corner with DetectPut, or everywhere with DetectPutAll. Plain figures
 * are held to the known move counts of Reversi, and the later tests add what this game changes:
 * chests, objects, characters, gaps and shared elements.
 */
#include "support/BattleBoardTest.h"
#include "support/Sanitized.h"

namespace Ombrisel2 {
namespace {

using namespace BattlePanelReverse;
using enum FigureElement;

class CaptureRuleTest : public BattleBoardTest {
protected:
    // Zero stands for a cell that may not be played on as well as for one that encloses nothing.
    int Enclosed(const GameFigureParam& figure) { return DetectPut(data, {}, figure).NumReverse(); }

    /// Adds the legal moves of this position to `counts[0]`, and those that follow them to the later ones.
    void CountMoves(const GameFigureParam& figure, std::span<int> counts, size_t branches = Cell::count) {
        // Fills one entry of the counts per level and hands the rest down, so the length of the
        // span is the depth. A side without a move ends its branch, as no pass is played.
        const std::vector<PutMap> moves = DetectPutAll(data, figure);
        counts[0] += static_cast<int>(moves.size());
        if (counts.size() == 1) return;
        const GamePanel before = data.panel;
        for (const PutMap& move : std::span(moves).first(std::min(branches, moves.size()))) {
            data.panel.putFigure[move.cell] = figure;
            for (const auto& run : move.map) {
                for (const ReverseInfo& info : run) data.panel.putFigure[info.cell] = figure;
            }
            // The limit on branches is not handed on, so it holds for the first level alone.
            CountMoves(figure == ally ? foe : ally, counts.subspan(1));
            data.panel = before;
        }
    }
};

TEST_F(CaptureRuleTest, PlainFiguresHaveTheMoveCountsOfReversi) {
    std::vector<int> known{4, 12, 56, 244, 1396, 8200, 55092, 390216};
    // The last two levels hold most of the positions and would take too long in a sanitized build.
    if (isSanitized) known.resize(6);
    Lay({"", "", "", "...ox", "...xo"});
    // The four openings mirror each other, so one is followed and stands for all.
    std::vector<int> counts(known.size());
    CountMoves(ally, counts, 1);
    // The first entry already counts all 4 openings. The others saw one of them, so 3 replies
    // become 12.
    for (int& count : std::span(counts).subspan(1)) count *= counts[0];
    EXPECT_EQ(counts, known);
}

TEST_F(CaptureRuleTest, ALineRunsOverChestsObjectsAndCharactersButNotOverGaps) {
    // The run ends at the first figure of one's own: ".xoxo" encloses one. Without such an end it
    // encloses none, however long it is.
    const std::pair<std::string_view, int> lines[] = {
        {".xxo", 2}, {".oxo", 0}, {".xoxo", 1}, {".x.o", 0}, {".x#o", 0}, {".xxxxxxx", 0}, {".xxxxxxo", 6},
        {".x$o", 2}, {".$o", 1},  {".*xo", 2},  {".Cxo", 2}, {"#xo", 0},  {"*xo", 0},      {"oxo", 0},
    };
    for (const auto& [line, enclosed] : lines) {
        Lay({line, "o"});
        EXPECT_EQ(Enclosed(ally), enclosed) << line;
    }

    SetObject(BattleObjects::Condition::Put, BattleObjectMaster::PanelEffectTypes::None);
    Lay({"*xo", "*", "o"});
    EXPECT_EQ(Enclosed(ally), 1) << "an object to stand on is a bare cell to a line";
}

TEST_F(CaptureRuleTest, OnlyAThiefStandsOnAChestAndOnlyACharacterOnATroopFigure) {
    Lay({"$xo"});
    EXPECT_EQ(Enclosed(ally), 0);
    // Changes what the ally's figure is, not the board, so the same position is judged again.
    SetAlly({{Steal, 1}});
    EXPECT_EQ(Enclosed(ally), 1);

    const GameFigureParam hero{.figureId = 101, .characterFigure = true};
    for (const auto& [line, enclosed] : {std::pair{"oxo", 1}, {"xxo", 1}, {"Cxo", 0}}) {
        Lay({line});
        EXPECT_EQ(Enclosed(hero), enclosed) << line;
    }
}

TEST_F(CaptureRuleTest, EachLineFiresWhatItsTwoEndsShareAtThePlacedFiguresStrength) {
    SetAlly({{Attacker, 3}, {Healer, 2}, {Curse, 1}});
    AddFigure(plainId, {{Attacker, 9}, {Steal, 9}});
    AddFigure(foeId, {{Healer, 9}});
    ally.level = 2;
    // The line to "p" shares attack alone and has two captures, 2 * 4. The line down to "o" shares
    // all three elements, but of "x", "C" and "$" just one counts, giving 4 and 3. The strength is
    // the placed figure's own plus 1 for level 2; the 9s of the other figures play no part.
    Lay({".xxp", "x", "C", "$", "o"});
    player().hendou[allyId][HendouType::AtrDAttack] = -5;
    // Three captures at attack 4, one at heal 3, and a curse of 2 - 5 that counts as none.
    EXPECT_EQ(DetectPut(data, {}, ally).GetAttackPoint(data, ally), (AttackPoint{.Damage = 12, .Heal = 3}));
}

}  // namespace
}  // namespace Ombrisel2
