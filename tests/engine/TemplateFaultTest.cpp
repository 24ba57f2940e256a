/*
 * Feeds the engine templates and scenes that it cannot use and checks the fault from its text to
 * the end of the game. The first tests catch the ResourceFault where it is thrown and compare its
 * message, then the lines that were logged. Later ones let a running frame meet the fault, so that
 * the engine itself has to catch it, halt, tell the game once and quit with status 2. Tests on the
 * StageTest fixture use the stage it provides, while those that need their own options or a fresh
 * engine build a Pilot themselves and step it before they touch the engine.
 */
#include "core/screen/SingleInstance.h"
#include "engine/backend/Desktop.h"
#include "engine/base/Files.h"
#include "engine/layout/Templates.h"
#include "engine/render/Camera.h"
#include "engine/routine/Stream.h"
#include "engine/ui/Slider.h"
#include "pilot/TemporaryFolder.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

using testing::HasSubstr;
using TemplateFaults = StageTest;

/// The fault that `act` is refused with.
std::string RefusalOf(const std::function<void()>& act) {
    // Only a ResourceFault becomes text; another exception leaves the function and fails the test.
    // When `act` returns normally the result is "nothing", so a refusal that did not come shows up
    // as a plain mismatch of strings.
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
    // The log holds more than the refusals do: UnboundField is listed four times, though its
    // exception carries one message. The missing Barr.xml is listed once, though two of the cases
    // include it.
    ExpectErrors({"Tests/Nowhere.xml: not found", "UnknownComponent.xml:3", "Tests/Barr.xml: not found",
                  "MissingInclude.xml:2", "OnlyAnInclude.xml:1", "UnboundField.xml:2", "UnboundField.xml:2",
                  "UnboundField.xml:2", "UnboundField.xml:2"});
}

TEST(TemplateFault, ANumberOutsideWhatItsUseCanBearOrAListOfTheWrongCountIsRefusedWithItsPlace) {
    // The refusal is written without its file and line, because the loop below puts
    // "Tests/NumberN.xml:2: " in front of it.
    struct Case {
        /// The second line of a template whose first is `<node>`.
        std::string element, refusal;
    };
    const Case cases[] = {
        // Whole numbers.
        {R"(<node><Particles image="White" count="2000000000"/></node>)",
         R"(count="2000000000" is not a whole number from 0 to 200)"},
        {R"(<node><Grid columns="-1"/></node>)", R"(columns="-1" is not a whole number from 0 to 64)"},
        {R"(<node depth="2147483647"/>)", R"(depth="2147483647" is not a whole number from -10000 to 10000)"},
        {R"(<node depth="1.5"/>)", R"(depth="1.5" is not a whole number from -10000 to 10000)"},
        // Numbers.
        {R"(<label fontSize="1e30"/>)", R"(fontSize="1e30" is not a number from 1 to 200)"},
        {R"(<label fontSize="0"/>)", R"(fontSize="0" is not a number from 1 to 200)"},
        {R"(<label minSize="NaN"/>)", R"(minSize="NaN" is not a number from 1 to 200)"},
        {R"(<node><Particles image="White" rate="inf"/></node>)",
         R"(rate="inf" is not a number from 0 to 200)"},
        {R"(<node><tween key="alpha" from="0" to="1" time="-1"/></node>)",
         R"(time="-1" is not a number from 0 to 120)"},
        {R"(<node><Grid cellWidth="0"/></node>)", R"(cellWidth="0" is not a number from 1 to 1024)"},
        {R"(<label text="a"><Typewriter charsPerSecond="0"/></label>)",
         R"(charsPerSecond="0" is not a number from 1 to 2000)"},
        {R"(<node alpha="1.5"/>)", R"(alpha="1.5" is not a number from 0 to 1)"},
        // Lists: a box of four given fewer or one too large, a range given one, a size given too many.
        {R"(<node box="1 2"/>)", R"(box="1 2" is not 4 numbers from -2048 to 2048)"},
        {R"(<node box="2000000000"/>)", R"(box="2000000000" is not 4 numbers from -2048 to 2048)"},
        {R"(<node box="0 0 2000000000 10"/>)",
         R"(box="0 0 2000000000 10" is not 4 numbers from -2048 to 2048)"},
        {R"(<node><Particles image="White" life="1"/></node>)",
         R"(life="1" is not 2 numbers from 0.01 to 20)"},
        {R"(<node size="5"/>)", R"(size="5" is not 2 numbers from 0 to 2048)"},
        {R"(<node scale="1 2 3"/>)", R"(scale="1 2 3" is not 1 or 2 numbers from -16 to 16)"},
        {R"(<node at="1"/>)", R"(at="1" is not 2 or 3 numbers from -2048 to 2048)"},
        {R"(<node><tween key="offset" from="5" to="0 0"/></node>)",
         R"(from="5" is not 2 numbers from -2048 to 2048)"},
        // What a number that is in its range multiplies.
        {R"(<sprite image="White" size="2000 2000" fit="tile"/>)",
         "an image that is tiled needs at least 32 units a side"},
    };
    // Locals are destroyed in reverse order, so the folder, declared before the pilot, outlives
    // the pilot that reads templates from it.
    const TemporaryFolder overlay;
    // Gives the name as Instantiate takes it, without the extension: index 3 gives Tests/Number3,
    // whose file is Tests/Number3.xml.
    const auto pathOf = [](size_t index) { return fmt::format("Tests/Number{}", index); };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Files::WriteSafely(overlay.path / (pathOf(i) + ".xml"),
                           "<node>\n  " + cases[i].element + "\n</node>\n");
    }
    // A style's numbers are refused where the style is written, whichever label takes it.
    std::string styles = Files::Read(Desktop::ResourceFolder() / "Styles.xml").value();
    // The last closing tag is the root's, so text inserted before it lands inside the root, after
    // the styles that are already there.
    const size_t end = styles.rfind("</");
    styles.insert(end, "<style name=\"huge\" fontSize=\"100000\"/>\n");
    const auto styleLine = std::ranges::count(styles.substr(0, end), '\n') + 1;
    // The overlay's copy has the same name as the resource, so it carries the original styles
    // along with the new one.
    Files::WriteSafely(overlay.path / "Styles.xml", styles);
    Files::WriteSafely(overlay.path / "Tests/HugeStyle.xml", "<node>\n  <label style=\"huge\"/>\n</node>\n");

    PilotOptions options = StageOptions();
    options.overlays.insert(options.overlays.begin(), overlay.path);
    Pilot pilot(options);
    pilot.Step();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].element);
        EXPECT_EQ(RefusalOf([&] { Instantiate(pathOf(i), Engine::Get().SceneRoot()); }),
                  fmt::format("{}.xml:2: {}", pathOf(i), cases[i].refusal));
    }
    EXPECT_EQ(RefusalOf([&] { Instantiate("Tests/HugeStyle", Engine::Get().SceneRoot()); }),
              fmt::format("Styles.xml:{}: fontSize=\"100000\" is not a number from 1 to 200", styleLine));
    // The short forms that stand for a whole list: one number for both of a scale and of a particle's sizes,
    // and a place without its depth.
    Files::WriteSafely(overlay.path / "Tests/ShortForms.xml",
                       R"(<node scale="2" at="3 4"><Particles image="White" size="0.5"/></node>)");
    // The template was written after the pilot started, so it has to be read when it is asked for.
    // The particle's single size is checked only by the lack of a fault, which would leave the
    // test as an exception.
    const Node* shortForms = Instantiate("Tests/ShortForms", Engine::Get().SceneRoot());
    EXPECT_EQ(shortForms->scale, Vec2(2));
    EXPECT_EQ(shortForms->position, Vec3(3, 4, 0));
}

TEST_F(TemplateFaults, ATemplateIsRefusedAtEveryCopyNotOnlyTheFirst) {
    // The expansion is kept for the next copy, and its fault with it.
    for (int copy = 0; copy < 3; ++copy) {
        EXPECT_EQ(RefusalOf([&] { Instantiate("Tests/MissingInclude", Engine::Get().SceneRoot()); }),
                  "Tests/MissingInclude.xml:2: cannot include \"Tests/Barr\"");
    }
    // Two lines for three refusals: the fault is thrown for each copy, but what led to it is
    // logged once.
    ExpectErrors({"Tests/Barr.xml: not found", "MissingInclude.xml:2"});
}

TEST_F(TemplateFaults, AClipThatCannotBeBuiltIsRefusedAtEveryCopyOfItsTemplate) {
    // The clips are parsed for the first copy and kept for the next, and the fault with them.
    for (int copy = 0; copy < 3; ++copy) {
        EXPECT_EQ(RefusalOf([&] { Instantiate("Tests/BadClip", Engine::Get().SceneRoot()); }),
                  "Tests/BadClip.xml:4: no part named 'Leg' fits this");
    }
    ExpectErrors({"BadClip.xml:4"});
}

TEST_F(TemplateFaults, WhatTheCodeRequiresOfALayoutNamesItsTemplateAndNode) {
    const Node* widgets = Show("Widgets");
    const Node& strip = widgets->Require("strip");
    EXPECT_EQ(strip.name, "strip");
    EXPECT_THAT(RefusalOf([&] { widgets->Require("nowhere"); }),
                testing::MatchesRegex("Tests/Widgets.xml:1: .* has no node named 'nowhere' below it"));
    EXPECT_THAT(RefusalOf([&] { strip.Require<Slider>(); }),
                testing::MatchesRegex("Tests/Widgets.xml:[0-9]+: 'strip' has no <Slider>"));
    // Addresses are compared, so the search from the root has to reach the very slider on the
    // volume node.
    EXPECT_EQ(&widgets->RequireInChildren<Slider>(), widgets->Require("volume").GetComponent<Slider>());
    EXPECT_THAT(RefusalOf([&] { strip.RequireInChildren<Slider>(); }),
                HasSubstr("'strip' has no <Slider> on it or below it"));
    // A camera looks at what hangs under its node's first child.
    const Camera* lens = widgets->Require("corner").AddComponent<Camera>();
    EXPECT_THAT(
        RefusalOf([&] { lens->View(); }),
        testing::MatchesRegex("Tests/Widgets.xml:[0-9]+: 'corner' has no child for the camera's view"));
}

// Used by no other test here, so the scene below begins without an instance until the test adds
// one itself.
class Lonely : public SingleInstance<Lonely> {};

TEST_F(TemplateFaults, ASceneWithoutAComponentThatTheCodeRequiresIsAFaultOfNoOneFile) {
    try {
        Lonely::Required();
        ADD_FAILURE() << "no fault";
    } catch (const ResourceFault& fault) {
        EXPECT_STREQ(fault.what(), "nothing in the scene has a <Lonely>");
        // No template is to blame, so the file is empty and the message has no place in front.
        EXPECT_EQ(fault.file, "");
    }
    Engine::Get().SceneRoot()->AddComponent<Lonely>();
    // No frame is stepped in between: adding the component has to be enough for Required to find
    // it.
    EXPECT_EQ(&Lonely::Required(), Lonely::instance());
}

// Yields before it counts, so the first run leaves `frames` alone and each later one adds one. A
// number that stands still therefore means that routines are no longer resumed. The count is held
// by reference and has to exist whenever the routine runs.
Routine CountFrames(int& frames) {
    for (;; ++frames) co_yield NextFrame;
}

// The path is taken by value because the routine is suspended before it uses it, and a reference
// could outlive the caller's string. The wait moves the fault out of the call that starts the
// routine into a later frame; it has to be over within the ten steps that the test allows.
Routine BuildLate(std::string path) {
    co_yield WaitForSeconds(0.1f);
    Instantiate(path, Engine::Get().SceneRoot());
    ADD_FAILURE() << "went on after the fault";
}

/// Clears what it showed as it goes, as a battle's input does, and meets a part that is not there.
class ClearsOnItsWay : public Component {
public:
    explicit ClearsOnItsWay(const Node* shown) : shown(shown) {}
    // Destructors are noexcept unless declared otherwise, so a fault that left this one would
    // terminate the program. It is caught here and handed to the engine, which halts once the
    // frame is over.
    ~ClearsOnItsWay() override {
        try {
            shown->Require("gone");
        } catch (const ResourceFault& fault) {
            Engine::Get().HaltAtEndOfFrame(fault);
        }
    }

private:
    // Not owned. It has to be alive when this component is destroyed, because the destructor still
    // asks it for a node.
    const Node* shown;
};

// Waits on the inner routine. A fault in there must end this one too, so the line after the yield
// is a failure if it is ever reached.
Routine BuildNested(std::string path) {
    co_yield BuildLate(std::move(path));
    ADD_FAILURE() << "went on after the fault";
}

TEST(TemplateFault, HaltsTheEngineWhereverAFrameMeetsItAndTheGameIsToldOnce) {
    // Each entry names a place and sets up a fault there. The call itself has to return normally,
    // as nothing around it catches; the fault belongs to the frames stepped afterwards.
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
             // Called every frame, so an engine that went on would meet the fault again and raise
             // `told` above one.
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
             // The subscription below copies a Handle and not a raw pointer: a handle can tell
             // that its node is gone and turn the access into a fault.
             const Handle<Node> node = Engine::Get().SceneRoot()->AddChild();
             Destroy(node);
             // Destruction takes effect at the end of the frame, so the handle is empty from the second on.
             EveryFrame(Engine::Get().SceneRoot()->AddComponent<Component>()).Subscribe([node] {
                 node->name = "gone";
             });
         }}};
    for (const auto& [where, meet] : meetings) {
        SCOPED_TRACE(where);
        // A new engine for each meeting, since the one before ended halted and quit.
        Pilot pilot(StageOptions());
        pilot.Step();
        int told = 0;
        Engine::Get().onResourceFault = [&](const ResourceFault& fault) {
            ++told;
            EXPECT_THAT(
                std::string(fault.what()),
                testing::AnyOf(testing::StartsWith("Tests/"), "a <Node> that the code follows is not there"));
            // Counted from meet(), the half second must not be over at step 30, where the test
            // still finds the game running, and must be over by step 50.
            Engine::Get().QuitAfter(0.5f, 2);
        };
        int frames = 0;
        // Hung on the persistent root so that loading the scene "Broken" does not remove it.
        // Otherwise the count could stop because the counter was gone and not because the engine
        // halted.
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
        // How many lines are logged depends on the fault, as UnboundField's four show, so only
        // their presence is checked.
        EXPECT_THAT(pilot.Errors(), testing::SizeIs(testing::Ge(1u)));
    }
}

TEST(TemplateFault, WithNobodyToTellTheEngineLogsItAndQuitsWithStatusTwo) {
    Pilot pilot(StageOptions());
    pilot.Step();
    // onResourceFault is left unset here, which is the case under test.
    EveryFrame(Engine::Get().SceneRoot()->AddComponent<Component>()).Subscribe([] {
        Instantiate("Tests/Nowhere", Engine::Get().SceneRoot());
    });
    // One step is enough: with no handler to ask for a delay, the engine quits in the frame that
    // meets the fault.
    pilot.Step();
    EXPECT_TRUE(pilot.HasQuit());
    EXPECT_EQ(pilot.GameExitStatus(), 2);
    EXPECT_THAT(pilot.Errors(), testing::Contains("Tests/Nowhere.xml: not found"));
}

}  // namespace
}  // namespace Ombrisel2
