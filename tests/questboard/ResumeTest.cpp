/*
 * Checks what a board does with a save that is loaded again, changed underneath it or no longer
 * fits it.
 */
#include "pilot/BoardStaging.h"
#include "questboard/board/DirectionSelectJob.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

using ResumeTest = GameTest;

TEST_F(ResumeTest, TheMenuIsNotOfferedBeforeTheBoardAsksForADirection) {
    Staging::OpenBoardAt(pilot, 1, PanelEffect::Enemy);
    Engine::Get().LoadScene("Menu");
    pilot.Step(2);
    // Stepping one frame at a time catches a menu button that appears only briefly. After 600
    // frames the loop gives up and the tap decides.
    for (int frame = 0; frame < 600 && !DirectionSelectJob::instance(); ++frame, pilot.Step()) {
        ASSERT_FALSE(Sight::Take().Find("menuButton")) << frame;
    }
    EXPECT_TRUE(pilot.Tap("menuButton"));
}

TEST_F(ResumeTest, ASaveLoadedOverTheBoardIsNotPlayedOnIt) {
    Staging::OpenBoardAt(pilot, 1, PanelEffect::Enemy);
    const MapCell cell = SugorokuSystem::PlayerCell();
    // A direction written straight into the save must not move the player on the board already
    // open, even after 120 frames.
    LiveSave().sugorokuData.direction = SugorokuData::Direction::TopLeft;
    pilot.Step(120);
    EXPECT_EQ(SugorokuSystem::PlayerCell(), cell);
}

TEST_F(ResumeTest, ARunOnACellThatItsBoardNoLongerHasEndsOnTheMap) {
    Staging::LoadBoard(pilot, 1);
    // No board reaches the corner of its map.
    Staging::Open(pilot, [](SaveData& save) {
        // The position is left at its default, which is that corner.
        save.sugorokuData = {.isPlay = true, .questId = 1, .chapterId = 1, .questLevel = 1, .party = {1}};
    });
    EXPECT_TRUE(AwaitScreen("WorldMap"));
    EXPECT_FALSE(LiveSave().sugorokuData.isPlay);
}

}  // namespace
}  // namespace Ombrisel2
