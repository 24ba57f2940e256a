/*
 * Checks fades, shakes, sprite animation and small behaviours by stepping a stage a counted number
 * of frames and reading what is then drawn or set. Fades are judged from the effects of a freshly
 * drawn scene, the rest from the nodes and components of a prefab put on the stage. Timing is the
 * heart of these tests, so a changed duration or start frame shows up as a wrong value at a given
 * step. The last test needs no stage and checks plain calculations from the screen's size.
 */
#include "core/adapter/Resolution.h"
#include "core/behaviour/Motion.h"
#include "core/effect/CameraFade.h"
#include "core/effect/Shake.h"
#include "core/view/SpriteAnimHelper.h"
#include "core/view/ViewDisp.h"
#include "engine/base/Time.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

using Effects = StageTest;

// Draws the whole scene into a temporary list and keeps only its effects, so a test sees the sum
// of what is active at that moment.
ScreenEffects Shown() {
    DrawList list;
    Canvas::DrawScene(list);
    return list.effects;
}

TEST_F(Effects, ASceneFadesInAndAFadeOutStays) {
    // The scene starts black without being asked to, and after 61 frames no trace of the effect
    // may remain.
    EXPECT_EQ(Shown().tint.r, 0);
    pilot.Step(61);
    EXPECT_EQ(Shown(), ScreenEffects());

    CameraFade::instance()->StartFade(true);
    pilot.Step(30);
    // Half way through the fade both values are near their middle: 33 lies midway between 1 and
    // 65, and the tint is half way from 1 to 0.
    EXPECT_NEAR(Shown().pixelize, 33, 1);
    EXPECT_NEAR(Shown().tint.g, 0.5f, 0.01f);
    EXPECT_FALSE(CameraFade::instance()->isEnd());
    // These frames run well past the end of the fade. The black picture must stay and not fall
    // back to the plain one.
    pilot.Step(90);
    EXPECT_EQ(Shown(), (ScreenEffects{65, {0, 0, 0}}));
}

TEST_F(Effects, AShakeAlternatesAndComesHome) {
    const Node* layer = MenuLayers::Parent(Define::Layer::PanelObjects);
    pilot.Step();
    ShakeEx::instance()->Play(0.5f);
    std::string moved;
    for (int frame = 0; frame < 34; ++frame) {
        pilot.Step();
        moved += layer->position == Vec3(0) ? '.' : 'x';
    }
    // The layer is off its place in one frame and home in the next. Of the 34 frames, 15 such
    // pairs take 30 and leave 4 at rest, or 14 pairs take 28 and leave 6; a layer left displaced
    // would end in "x".
    EXPECT_THAT(moved, testing::MatchesRegex(R"((x\.){14,15}\.+)"));
}

TEST_F(Effects, QueuedAnimationsPlayOnceAndTheLastRepeats) {
    auto* helper = Show("Puppet")->AddComponent<SpriteAnimHelper>();
    // The puppet has no "Dance", so that entry is reported and skipped, and "Swing" follows
    // "Idle". Being last, "Swing" goes on playing.
    helper->StackAnimetion({"Idle", "Dance", "Swing"});
    pilot.Step(8);
    EXPECT_EQ(helper->root->Animation(), "Idle");
    pilot.Step(40);
    EXPECT_EQ(helper->root->Animation(), "Swing");
    EXPECT_TRUE(helper->root->IsPlaying());
    ExpectErrors({"Notfound anim Dance Puppet"});
}

TEST_F(Effects, APartHidesAloneOrWithThePartsUnderIt) {
    Node* puppet = Show("Puppet");
    auto* helper = puppet->AddComponent<SpriteAnimHelper>();
    const auto shown = [&] {
        std::string seen;
        // A picture on a node without a name is counted as the arm's own. Hidden pictures add
        // nothing, so the string lists just what is live.
        for (const Sprite* picture : puppet->Find("Arm")->GetComponentsInChildren<Sprite>())
            seen +=
                picture->IsLive() ? picture->node()->name.empty() ? "arm " : picture->node()->name + " " : "";
        return seen;
    };
    // Each step starts from what the one before left. Showing "Held" alone does not bring back
    // "Tip", which the second step hid together with it.
    const struct {
        const char* part;
        bool hidden, child;
        const char* seen;
    } steps[]{
        {"Arm", true, false, "Held Tip "},     {"Arm", true, true, ""},      {"Held", false, false, "Held "},
        {"Arm", false, true, "arm Held Tip "}, {"Held", true, true, "arm "},
    };
    for (const auto& step : steps) {
        helper->Hide(step.part, step.hidden, step.child);
        EXPECT_EQ(shown(), step.seen) << step.part << step.hidden << step.child;
    }
    // "Held" and "Tip" are still hidden from the last step. Showing the arm must switch its node
    // on again without bringing them back.
    puppet->Find("Arm")->SetActive(false);
    helper->Hide("Arm", false, false);
    EXPECT_EQ(shown(), "arm ") << "a part switched off whole comes back alone";
}

TEST_F(Effects, AViewRestsOffScreenAndKeepsItsHiddenParts) {
    Node* puppet = Show("Puppet");
    puppet->AddComponent<ViewDisp>();
    // Switched off by hand, so the view must not turn it on when it comes back to the screen at x
    // = 0.
    puppet->Find("Slot")->SetActive(false);
    for (const auto [x, shown] : {std::pair(-280, true), std::pair(-380, false), std::pair(0, true)}) {
        puppet->position.x = x;
        pilot.Step(3);
        EXPECT_EQ(puppet->Find("Arm")->IsActive(), shown) << x;
        EXPECT_FALSE(puppet->Find("Slot")->IsActive());
    }
}

TEST_F(Effects, SmallBehavioursActByThemselves) {
    const Node* screen = Show("Behaviours");
    // At double speed 20 frames count as 40 for whatever follows game time. That separates
    // "timed", which has gone by then, from "sparks", which lasts until some frame between 20 and
    // 33.
    Time::SetScale(2);
    pilot.Step(9);
    // The panel opens in two stages: the width is full while the height is still 4, and the height
    // follows.
    EXPECT_EQ(screen->Find("opening")->size, Vec2(200, 4));
    pilot.Step(11);
    EXPECT_EQ(screen->Find("opening")->size, Vec2(200, 100));
    EXPECT_FALSE(screen->Find("timed"));
    EXPECT_TRUE(screen->Find("sparks")->IsActive()) << "its timer runs in real time";
    pilot.Step(13);
    EXPECT_FALSE(screen->Find("sparks")->IsActive());
    EXPECT_EQ(std::ranges::count_if(screen->Find("choice")->Children(), &Node::IsActive), 1);
    EXPECT_TRUE(screen->Find("nest")->Find("Arm"));
    EXPECT_THAT(screen->Find("bubble")->size.x, testing::AllOf(testing::Gt(40), testing::Lt(60)));
    EXPECT_EQ(screen->Find("row")->position.x, -50);

    const Label* counter = screen->Find("counter")->GetComponent<Label>();
    EXPECT_EQ(counter->color.a, 0) << "a counter starts hidden";
    // Setting Alpha from outside makes the counter visible; it then fades by itself, to about half
    // after 50 frames and to nothing by 110.
    screen->Find("counter")->GetComponent<CountEffect>()->Alpha = 1;
    pilot.Step(50);
    EXPECT_NEAR(counter->color.a, 0.51f, 0.001f);
    pilot.Step(60);
    EXPECT_EQ(counter->color.a, 0);
}

TEST(Adapters, FollowTheScreensHeight) {
    // A height that is too small gives no factors at all, so the result has to be tested before it
    // is used.
    EXPECT_FALSE(ResolutionFactors::ForHeight(479));
    EXPECT_EQ(ResolutionFactors::ForHeight(640)->cameraSize, 1);
    EXPECT_EQ(ResolutionFactors::ForHeight(1280)->effectSize, 0.75f);
    EXPECT_EQ(ResolutionFactors::ForHeight(1920)->cameraSize, 0.5f);
    EXPECT_EQ(TexAjustScreen().SizeFor({1080, 1920}, 0.5f), Vec2(185, 325));
    EXPECT_EQ(ScreenAdjuster::SideFor({1536, 2048}), 720);
}

}  // namespace
}  // namespace Ombrisel2
