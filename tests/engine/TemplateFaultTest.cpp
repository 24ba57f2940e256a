#include "core/screen/SingleInstance.h"
#include "engine/layout/Templates.h"
#include "engine/render/Camera.h"
#include "engine/routine/Stream.h"
#include "engine/ui/Slider.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

using testing::HasSubstr;
using TemplateFaults = StageTest;

/// The fault that `act` is refused with.
std::string RefusalOf(const std::function<void()>& act) {
    try {
        act();
    } catch (const ResourceFault& fault) {
        return fault.what();
    }
    return "nothing";
}

TEST_F(TemplateFaults, ATemplateThatTheCodeCannotUseIsRefusedWholeWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Tests/Nowhere", "Tests/Nowhere.xml: not found"},
        {"Tests/UnknownComponent", "Tests/UnknownComponent.xml:3: unknown component <Slidr>"},
        {"Tests/MissingInclude", "Tests/MissingInclude.xml:2: cannot include \"Tests/Barr\""},
        // Where the include that fails is written, not where the template that holds it is included.
        {"Tests/IncludesAnInclude", "Tests/OnlyAnInclude.xml:1: cannot include \"Tests/Barr\""},
        {"Tests/UnboundField", "Tests/UnboundField.xml:2: nothing named 'yesButton' fits that field"},
    };
    // A template that parses but that the code cannot use is refused with the first of its faults.
    for (const auto& [path, refusal] : cases)
        EXPECT_EQ(RefusalOf([&] { Instantiate(path, Engine::Get().SceneRoot()); }), refusal);
    ExpectErrors({"Tests/Nowhere.xml: not found", "UnknownComponent.xml:3", "Tests/Barr.xml: not found",
                  "MissingInclude.xml:2", "OnlyAnInclude.xml:1", "UnboundField.xml:2", "UnboundField.xml:2",
                  "UnboundField.xml:2", "UnboundField.xml:2"});
}

TEST_F(TemplateFaults, ATemplateIsRefusedAtEveryCopyNotOnlyTheFirst) {
    // The expansion is kept for the next copy, and its fault with it.
    for (int copy = 0; copy < 3; ++copy) {
        EXPECT_EQ(RefusalOf([&] { Instantiate("Tests/MissingInclude", Engine::Get().SceneRoot()); }),
                  "Tests/MissingInclude.xml:2: cannot include \"Tests/Barr\"");
    }
    ExpectErrors({"Tests/Barr.xml: not found", "MissingInclude.xml:2"});
}

TEST_F(TemplateFaults, WhatTheCodeRequiresOfALayoutNamesItsTemplateAndNode) {
    const Node* widgets = Show("Widgets");
    const Node& strip = widgets->Require("strip");
    EXPECT_EQ(strip.name, "strip");
    EXPECT_THAT(RefusalOf([&] { widgets->Require("nowhere"); }),
                testing::MatchesRegex("Tests/Widgets.xml:1: .* has no node named 'nowhere' below it"));
    EXPECT_THAT(RefusalOf([&] { strip.Require<Slider>(); }),
                testing::MatchesRegex("Tests/Widgets.xml:[0-9]+: 'strip' has no <Slider>"));
    EXPECT_EQ(&widgets->RequireInChildren<Slider>(), widgets->Require("volume").GetComponent<Slider>());
    EXPECT_THAT(RefusalOf([&] { strip.RequireInChildren<Slider>(); }),
                HasSubstr("'strip' has no <Slider> on it or below it"));
    // A camera looks at what hangs under its node's first child.
    const Camera* lens = widgets->Require("corner").AddComponent<Camera>();
    EXPECT_THAT(
        RefusalOf([&] { lens->View(); }),
        testing::MatchesRegex("Tests/Widgets.xml:[0-9]+: 'corner' has no child for the camera's view"));
}

class Lonely : public SingleInstance<Lonely> {};

TEST_F(TemplateFaults, ASceneWithoutAComponentThatTheCodeRequiresIsAFaultOfNoOneFile) {
    try {
        Lonely::Required();
        ADD_FAILURE() << "no fault";
    } catch (const ResourceFault& fault) {
        EXPECT_STREQ(fault.what(), "nothing in the scene has a <Lonely>");
        EXPECT_EQ(fault.file, "");
    }
    Engine::Get().SceneRoot()->AddComponent<Lonely>();
    EXPECT_EQ(&Lonely::Required(), Lonely::instance());
}

Routine CountFrames(int& frames) {
    for (;; ++frames) co_yield NextFrame;
}

Routine BuildLate(std::string path) {
    co_yield WaitForSeconds(0.1f);
    Instantiate(path, Engine::Get().SceneRoot());
    ADD_FAILURE() << "went on after the fault";
}

/// Clears what it showed as it goes, as a battle's input does, and meets a part that is not there.
class ClearsOnItsWay : public Component {
public:
    explicit ClearsOnItsWay(const Node* shown) : shown(shown) {}
    ~ClearsOnItsWay() override {
        try {
            shown->Require("gone");
        } catch (const ResourceFault& fault) {
            Engine::Get().HaltAtEndOfFrame(fault);
        }
    }

private:
    const Node* shown;
};

Routine BuildNested(std::string path) {
    co_yield BuildLate(std::move(path));
    ADD_FAILURE() << "went on after the fault";
}

TEST(TemplateFault, HaltsTheEngineWhereverAFrameMeetsItAndTheGameIsToldOnce) {
    const std::pair<std::string, std::function<void()>> meetings[] = {
        {"a nested routine",
         [] {
             Engine::Get().SceneRoot()->AddComponent<Component>()->StartRoutine(
                 BuildNested("Tests/UnknownComponent"));
         }},
        {"a scene's building",
         [] {
             Engine::Get().AddScene("Broken", [](Node* root) { Instantiate("Tests/MissingInclude", root); });
             Engine::Get().LoadScene("Broken");
         }},
        {"a subscription",
         [] {
             EveryFrame(Engine::Get().SceneRoot()->AddComponent<Component>()).Subscribe([] {
                 Instantiate("Tests/UnboundField", Engine::Get().SceneRoot());
             });
         }},
        {"a destructor",
         [] {
             const Node* shown = Instantiate("Tests/Widgets", Engine::Get().SceneRoot());
             Node* input = Engine::Get().SceneRoot()->AddChild();
             input->AddComponent<ClearsOnItsWay>(shown);
             Destroy(input);
         }},
        {"an empty handle", [] {
             const Handle<Node> node = Engine::Get().SceneRoot()->AddChild();
             Destroy(node);
             // Destruction takes effect at the end of the frame, so the handle is empty from the second on.
             EveryFrame(Engine::Get().SceneRoot()->AddComponent<Component>()).Subscribe([node] {
                 node->name = "gone";
             });
         }}};
    for (const auto& [where, meet] : meetings) {
        SCOPED_TRACE(where);
        Pilot pilot(StageOptions());
        pilot.Step();
        int told = 0;
        Engine::Get().onResourceFault = [&](const ResourceFault& fault) {
            ++told;
            EXPECT_THAT(
                std::string(fault.what()),
                testing::AnyOf(testing::StartsWith("Tests/"), "a <Node> that the code follows is not there"));
            Engine::Get().QuitAfter(0.5f, 2);
        };
        int frames = 0;
        Engine::Get().PersistentRoot()->AddComponent<Component>()->StartRoutine(CountFrames(frames));
        meet();
        pilot.Step(10);
        EXPECT_TRUE(Engine::Get().IsHalted());
        EXPECT_EQ(told, 1);
        const int framesAtHalt = frames;
        pilot.Step(20);
        EXPECT_EQ(frames, framesAtHalt) << "a routine ran in a halted engine";
        EXPECT_FALSE(pilot.HasQuit());
        pilot.Step(20);
        EXPECT_TRUE(pilot.HasQuit());
        EXPECT_EQ(pilot.GameExitStatus(), 2);
        EXPECT_EQ(told, 1);
        EXPECT_THAT(pilot.Errors(), testing::SizeIs(testing::Ge(1u)));
    }
}

TEST(TemplateFault, WithNobodyToTellTheEngineLogsItAndQuitsWithStatusTwo) {
    Pilot pilot(StageOptions());
    pilot.Step();
    EveryFrame(Engine::Get().SceneRoot()->AddComponent<Component>()).Subscribe([] {
        Instantiate("Tests/Nowhere", Engine::Get().SceneRoot());
    });
    pilot.Step();
    EXPECT_TRUE(pilot.HasQuit());
    EXPECT_EQ(pilot.GameExitStatus(), 2);
    EXPECT_THAT(pilot.Errors(), testing::Contains("Tests/Nowhere.xml: not found"));
}

}  // namespace
}  // namespace Ombrisel2
