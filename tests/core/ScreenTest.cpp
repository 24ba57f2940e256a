/*
 * Checks how a screen closes and how its tween groups are played. Close gives a routine that runs
 * as a job: it waits for the closing tweens that are shown, calls the Closed hook and takes the
 * screen away. The counting screen makes the hook visible, and a child with an endless tween lets
 * a test hold the closing open.
 */
#include "core/job/JobManager.h"
#include "core/screen/GameBehaviour.h"
#include "core/screen/TweenPlayer.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

/// Counts the calls of its closing hook.
class CountingScreen : public GameBehaviour<CountingScreen> {
public:
    // The counter belongs to the fixture, so it can still be read once the screen has been
    // destroyed.
    explicit CountingScreen(int* closings) : closings(closings) {}

private:
    void Closed() override { ++*closings; }

    int* closings;
};

/// A screen with a closing tween of half a second, and a hidden child whose closing tween never ends.
class Screens : public StageTest {
protected:
    Screens() {
        node->Find("endless")->SetActive(false);
        node->AddComponent<CountingScreen>(&closings);
        pilot.Step();
    }

    static void BeginClosing() { JobManager::instance()->Add(CountingScreen::instance()->Close()); }

    // A handle tells whether the node still exists. Its initialiser runs before the constructor's
    // body, which already uses it.
    Handle<Node> node = Show("Closing");
    int closings = 0;
};

TEST_F(Screens, ClosingWaitsForTheTweensThatAreShownAndRunsTheHookOnce) {
    BeginClosing();
    // A second request during the first must not run the hook again. The tween takes 30 frames, so
    // 25 are too few and 40 are enough.
    BeginClosing();
    pilot.Step(25);
    EXPECT_EQ(closings, 0);
    pilot.Step(15);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(CountingScreen::instance());
}

TEST_F(Screens, AClosingJobEndsWhenItsScreenIsDestroyedUnderIt) {
    // With the endless tween shown the closing cannot finish, so the screen is still there after
    // 60 frames.
    node->Find("endless")->SetActive(true);
    BeginClosing();
    pilot.Step(60);
    ASSERT_TRUE(node);
    Destroy(node);
    pilot.Step(5);
    EXPECT_EQ(closings, 0);
    // The job was added without a name, and the empty name finds it. It must end even though its
    // screen went away in the middle.
    EXPECT_FALSE(JobManager::instance()->IsJob(""));
}

TEST_F(Screens, PlayResetReplaysAFinishedGroupAndStopsTheOthers) {
    TweenPlayer::Play(node, TweenGroup::Close);
    pilot.Step(35);
    EXPECT_FALSE(TweenPlayer::isPlay(node, TweenGroup::Close));

    TweenPlayer::PlayReset(node, TweenGroup::Close);
    // Twenty frames into a 30 frame tween, the replayed group must still be running.
    pilot.Step(20);
    EXPECT_TRUE(TweenPlayer::isPlayActive(node, TweenGroup::Close, false));
    // Starting the Open group stops Close at once, with no frame in between.
    TweenPlayer::PlayReset(node, TweenGroup::Open);
    EXPECT_FALSE(TweenPlayer::isPlay(node, TweenGroup::Close));
}

}  // namespace
}  // namespace Ombrisel2
