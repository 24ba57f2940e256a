/*
 * Reads the panel ID of each map cell, reloads the scene on the same save and expects an equal
 * list. It then changes the save's randomize value and expects a different one.
 */
#include "pilot/FullBoard.h"
#include "questboard/board/SugorokuMap.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

using FullBoardTest = GameTest;

TEST_F(FullBoardTest, TheSameSaveRebuildsTheSameBoard) {
    const auto panels = [] {
        std::vector<int> ids;
        for (int i = 0; i < QuestMapMaster::MapWidth * QuestMapMaster::MapHeight; ++i) {
            const MapCell cell = QuestMapMaster::CellOf(i);
            EXPECT_TRUE(SugorokuMap::instance()->PanelObject(cell));
            ids.push_back(SugorokuMap::instance()->GetPanelMaster(cell.x, cell.y)->ID);
        }
        return ids;
    };
    // Loads the scene afresh, so the IDs come from a newly built board and not from the one
    // already read.
    const auto rebuild = [&] {
        Engine::Get().LoadScene("Menu");
        pilot.Step(10);
        return panels();
    };
    Staging::OpenFullBoard(pilot);
    const std::vector<int> first = panels();
    EXPECT_EQ(rebuild(), first);
    // Nothing else in the save is changed here, so a different layout must come from this value.
    ++LiveSave().sugorokuData.randomize;
    EXPECT_NE(rebuild(), first);
    EXPECT_FALSE(SugorokuMap::instance()->GetPanelMaster(-1, 0));
    EXPECT_FALSE(SugorokuMap::instance()->GetPanelMaster(30, 5));
}

}  // namespace
}  // namespace Ombrisel2
