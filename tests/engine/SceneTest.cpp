/*
 * Drives the engine frame by frame and checks the order of component hooks, the timing of routines
 * and streams, the end of destroyed nodes, stored preferences and repeatable play. Most tests
 * build nodes under the scene root, advance them with pilot.Step and compare what was recorded.
 * The replay test instead makes a pilot of its own for each run, so that nothing carries over
 * between them.
 */
#include "core/job/JobManager.h"
#include "core/job/JobMethod.h"
#include "engine/base/Files.h"
#include "engine/base/FramePacer.h"
#include "engine/base/Random.h"
#include "engine/render/Canvas.h"
#include "engine/routine/Stream.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Resources.h"
#include "engine/tween/ValueTween.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;
using Scene = StageTest;

class Recorder : public Component {
public:
    explicit Recorder(Trace& trace) : trace(trace) {}

    void Awake() override { trace.push_back("awake"); }
    void OnEnable() override { trace.push_back("enable"); }
    void OnDisable() override { trace.push_back("disable"); }
    void Update() override { trace.push_back("update"); }
    void Animate() override { trace.push_back("animate"); }
    void OnDestroy() override { trace.push_back("destroy"); }
    Routine Start() override {
        trace.push_back("start");
        EveryFrame(this).Subscribe([this] { trace.push_back("subscription"); });
        // The routine never ends by itself, so its entries show in which frames routines still
        // run.
        for (;;) {
            co_yield NextFrame;
            trace.push_back("routine");
        }
    }

private:
    // The trace is borrowed and must outlive the component, which still writes to it when it is
    // destroyed.
    Trace& trace;
};

Component* NewOwner() {
    return Engine::Get().SceneRoot()->AddChild()->AddComponent<Component>();
}

TEST_F(Scene, HooksRunInTheOrderOfTheFrame) {
    Trace trace;
    Node* node = Engine::Get().SceneRoot()->AddChild();
    node->AddComponent<Recorder>(trace);
    pilot.Step();
    EXPECT_THAT(trace, ElementsAre("awake", "enable", "start", "update", "subscription", "animate"));

    trace.clear();
    // While the node is inactive, its update, animation and subscription rest, but its routine
    // goes on. That is why the frame after "disable" adds only "routine".
    node->SetActive(false);
    pilot.Step();
    node->SetActive(true);
    // Destroy takes effect at the end of the next frame, so the enabled node still gets one full
    // frame before "disable" and "destroy". Start does not run a second time.
    Destroy(node);
    pilot.Step(2);
    EXPECT_THAT(trace, ElementsAre("disable", "routine", "enable", "update", "subscription", "routine",
                                   "animate", "disable", "destroy"));
}

Routine Nest(std::vector<int64_t>& frames) {
    frames.push_back(Time::Frame());
    co_yield WaitUntil([] { return true; });
    frames.push_back(Time::Frame());
    co_yield WaitForSeconds(0.49f);
    frames.push_back(Time::Frame());
}

TEST_F(Scene, OfTwoWaitsToQuitTheFirstToEndQuits) {
    // As when a second fatal failure comes while the first one's notice stands.
    const double start = Time::Now();
    Engine::Get().QuitAfter(0.5f, 2);
    pilot.Step(18);
    // The second wait starts 18 frames, or 0.3 seconds, after the first and would end at 0.8
    // seconds. The quit must come at 0.5 all the same, but with the higher status 3.
    Engine::Get().QuitAfter(0.5f, 3);
    ASSERT_TRUE(pilot.Await("the quit", [&] { return pilot.HasQuit(); }, 120));
    EXPECT_NEAR(Time::Now() - start, 0.5, 0.02);
    // The graver status of the two, as two quits at once keep.
    EXPECT_EQ(pilot.GameExitStatus(), 3);
}

TEST_F(Scene, NestingCostsNoFrameAndWaitsFollowTheTimeScale) {
    std::vector<int64_t> frames;
    Time::SetScale(3);
    NewOwner()->StartRoutine(Nest(frames));
    pilot.Step(20);
    // A condition that is already true costs no frame, hence 1 twice. At triple speed a frame of a
    // sixtieth counts as 0.05 seconds, so 0.49 seconds take ten frames and end in frame 11.
    EXPECT_THAT(frames, ElementsAre(1, 1, 11));
}

// The routine destroys its own node or the parent and then writes to the node, which must still
// exist in that frame. The endless loop leaves it to the destruction to end the routine.
Routine DestroyThenTouch(Node* victim, Node* self) {
    co_yield NextFrame;
    Destroy(victim);
    self->name = "still here until the end of the frame";
    for (;;) co_yield NextFrame;
}

TEST_F(Scene, WhateverPointsAtADestroyedNodeReadsEmpty) {
    const std::map<std::string, std::function<void(Node*)>> ways{
        {"own routine",
         [](Node* node) { node->AddComponent<Component>()->StartRoutine(DestroyThenTouch(node, node)); }},
        {"parent",
         [](Node* node) {
             node->AddComponent<Component>()->StartRoutine(DestroyThenTouch(node->Parent(), node));
         }},
        {"scene load", [](Node*) { Engine::Get().LoadScene("Stage"); }},
    };
    for (const auto& [name, destroy] : ways) {
        SCOPED_TRACE(name);
        const Handle<Node> node = Show("Fireworks")->Child(0);
        // The handles are used after the node is gone, where a plain pointer would dangle; they
        // read as empty instead.
        const Handle<ValueTween> tween = ValueTween::MoveTo(node, {50, 0, 0}, {.time = 5});
        JobManager::instance()->Add(JobMethod::PlayWaitTween(node, 1), "closing");
        // The survivor hangs under the persistent root, so its subscription keeps running after
        // the node has gone, even over a scene load. Its filter has to see the empty handle, or
        // the next line would touch a destroyed node.
        auto* survivor = Engine::Get().PersistentRoot()->AddChild()->AddComponent<Component>();
        EveryFrame(survivor).Where([node] { return node != nullptr; }).Subscribe([node] {
            node->angle += 1;
        });
        destroy(node);
        pilot.Step(4);
        EXPECT_FALSE(node || tween);
        EXPECT_FALSE(JobManager::instance()->IsJob("closing"));
    }
    // One survivor from each of the three ways is left.
    EXPECT_EQ(Engine::Get().PersistentRoot()->ChildCount(), 3);
}

TEST_F(Scene, StreamsFilterAndEndTogether) {
    std::vector<int64_t> changes, once;
    SubscriptionGroup group;
    const auto frames = EveryFrame(NewOwner()).Select(Time::Frame);
    group.Add(frames.Select([](int64_t frame) { return frame / 3; }).OnChange().Subscribe([&](int64_t third) {
        changes.push_back(third);
    }));
    frames.Skip(1).First().Subscribe([&](int64_t frame) { once.push_back(frame); });
    pilot.Step(6);
    // The six steps are frames 2 to 7, whose thirds change at 0, 1 and 2. Without the clear, the
    // next six frames would add 3 and 4. The other stream skips frame 2, takes frame 3 and ends by
    // itself.
    group.Clear();
    pilot.Step(6);
    EXPECT_THAT(changes, ElementsAre(0, 1, 2));
    EXPECT_THAT(once, ElementsAre(3));
}

TEST_F(Scene, PreferencesSurviveARestartAndResourcesStayInside) {
    Preferences::SetInt("Language", 2);
    pilot.Restart();
    EXPECT_EQ(Preferences::GetInt("Language"), 2);
    EXPECT_FALSE(Preferences::GetInt("TermsOfService"));
    EXPECT_TRUE(Resources::Find("Styles"));
    // The path would lead back to a resource that exists, but it leaves the folder on the way and
    // is refused.
    EXPECT_FALSE(Resources::Find("../resources/Styles"));
}

TEST_F(Scene, AFailedWriteOfThePreferencesIsToldWithTheFoldersReasonAndTheValueHolds) {
    const std::filesystem::path home = pilot.Home();
    // Root writes through a read-only bit, but not through what stands where the folder should.
    const std::pair<std::function<void()>, std::string> faults[] = {
        {[&] { Files::WriteSafely(home, "not a folder"); }, "Not a directory"},
        // The open in the folder would find nothing there; the making of the folder says why.
        {[&] { std::filesystem::create_directory_symlink(home.string() + "-gone", home); }, "File exists"},
    };
    ExpectErrors({"Cannot write", "Cannot write"});
    int value = 0;
    for (const auto& [breakIt, reason] : faults) {
        std::filesystem::remove_all(home);
        breakIt();
        testing::internal::CaptureStderr();
        // The value rises with each fault, so reading it back proves that the new one is held
        // although it was not written.
        Preferences::SetInt("Language", ++value);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_THAT(told, AllOf(HasSubstr("preferences could not be saved"),
                                HasSubstr((home / "preferences.txt").string()), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
        EXPECT_EQ(Preferences::GetInt("Language"), value);
    }
}

/// The picture and the next random number after two seconds, when pictures are shown `rate` times a second.
std::pair<std::vector<Affine>, int> PlayAtDisplayRate(int rate, int64_t seed) {
    PilotOptions options = StageOptions("Tests/Fireworks");
    options.seed = seed;
    Pilot pilot(options);
    pilot.afterFrame = [&] {
        // The press is tied to a game frame and not to a picture, so it comes at the same point at
        // every display rate.
        if (pilot.Frames() == 110) Input::Post({InputEvent::Type::PointerDown});
        // One number is drawn in each frame, so a run with more or fewer frames ends on a
        // different random number.
        Random::Range(0, 100);
    };
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    DrawList list;
    for (int shown = 1; shown <= 2 * rate; ++shown) {
        // The clock is made up and each time is worked out from the start, so rounding does not
        // add up. Depending on the rate, one picture may take several game frames or none.
        pilot.Step(pacer.TakeSteps(start + std::chrono::nanoseconds(1'000'000'000LL * shown / rate)));
        Canvas::DrawScene(list);
    }
    std::vector<Affine> places;
    for (const Quad& quad : list.quads) places.push_back(quad.place);
    return {places, Random::Range(0, 1'000'000)};
}

TEST(Replay, TheSameSeedAndInputsGiveTheSameFramesAtAnyDisplayRate) {
    const auto usual = PlayAtDisplayRate(60, 7);
    // This makes sure that the pictures compared below are not empty.
    EXPECT_GT(usual.first.size(), 20u);
    for (const int rate : {24, 144}) EXPECT_TRUE(PlayAtDisplayRate(rate, 7) == usual) << rate;
    // A different seed must change the last number, or the equal results above would say nothing
    // about the seed.
    EXPECT_NE(PlayAtDisplayRate(60, 8).second, usual.second);
}

}  // namespace
}  // namespace Ombrisel2
