/*
 * Plays through message boxes, the back key, queued popups, prefab lookup and the busy indicator
 * as a player would, by taps and key presses sent through the pilot. The fixture adds a node whose
 * Escape shortcut runs the last action of its own ActionList, so a back press reaches whichever
 * handler was set last. Ask runs a box as a job, lets the test answer it and waits for the
 * callback, checking that swipes are paused while the box stands and free again afterwards.
 * Callbacks run in later frames, so each test has to step or wait before it looks at a result.
 */
#include "core/dialog/NowConnecting.h"
#include "core/dialog/SystemMessageJob.h"
#include "core/input/ClickAction.h"
#include "core/input/Flick.h"
#include "core/job/JobManager.h"
#include "core/screen/CreatePrefab.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

using testing::ElementsAre;
using Box = SystemMessageJob;

/// A stage with the part of the navigation bar that routes the back key.
class Dialogs : public StageTest {
protected:
    Dialogs() {
        // The static pointer and the Escape action below must name the same list, or a press would
        // look in a different list from the one that handlers join.
        ActionList::live = &backAction;
        SetClick(
            Engine::Get().SceneRoot()->AddChild(),
            [this] {
                // With no handler left the action is empty and the press does nothing; the last
                // press of the first test depends on this.
                if (const auto action = backAction.GetLastAction()) action();
            },
            Key::Escape);
    }

    /// Shows a box, lets `act` answer it and gives what the callback was told.
    std::optional<Box::Result> Ask(Box::ButtonType type, const std::function<void()>& act) {
        // Stays empty until the callback runs, which lets the wait below tell "not answered yet"
        // from an answer of No.
        std::optional<Box::Result> answer;
        JobManager::instance()->Add(
            Box::ShowMessage("1 2 3", type, [&](Box::Result result) { answer = result; }));
        // The box needs frames to open before `act` can find its buttons or its back action.
        pilot.Step(30);
        EXPECT_TRUE(Flick::instance()->isPause());
        act();
        pilot.Await("the answer", [&] { return answer.has_value(); });
        EXPECT_FALSE(Flick::instance()->isPause());
        return answer;
    }

    ActionList backAction;
};

TEST_F(Dialogs, TheNewestHandlerGetsTheBackKey) {
    std::string heard;
    BackHandler screen, twin;
    screen.Set("Screen", [&] { return (heard += "s"), true; });
    twin.Set("Screen", [&] { return (heard += "t"), true; });
    // Both handlers carry the same name, yet erasing the twin must leave the other in place: the
    // later press still adds "s".
    twin.Erase();

    EXPECT_EQ(Ask(Box::ButtonType::YesNo, [&] { pilot.Back(); }), Box::Result::No);
    // The box was opened after the screen set its handler, so the back key answers the box and the
    // screen hears nothing.
    EXPECT_EQ(heard, "");
    pilot.Back();
    screen.Erase();
    pilot.Back();
    EXPECT_EQ(heard, "s");
}

TEST_F(Dialogs, ABoxCanBeAnsweredWhenItsAskerHasGone) {
    auto* asker = Engine::Get().SceneRoot()->AddChild()->AddComponent<Component>();
    asker->StartRoutine(Box::ShowMessage("1 2 3", Box::ButtonType::Ok));
    // This ends the routine that was waiting for the box, so from here the box has to take the tap
    // and close without its asker.
    asker->StopAllRoutines();
    ASSERT_TRUE(pilot.Tap("okButton"));
    EXPECT_TRUE(pilot.Await("the box to close", [] { return !Box::instance(); }));
}

TEST_F(Dialogs, OneKeyPressReachesOnlyTheFrontmostShortcut) {
    std::string heard;
    BackHandler screen;
    screen.Set("Screen", [&] { return (heard += "s"), true; });
    EXPECT_EQ(Ask(Box::ButtonType::Ok, [&] { pilot.Back(); }), Box::Result::Yes);
    EXPECT_EQ(heard, "");

    // The front button runs first in a frame, and uncovers the other by hiding itself.
    Node* front = Engine::Get().SceneRoot()->AddChild();
    // An empty action without a key is enough to create this button before the one behind; its
    // real action and key come further down.
    SetClick(front, {});
    Node* behind = Engine::Get().SceneRoot()->AddChild();
    SetClick(behind, [&] { (heard += "b"), Destroy(behind); }, Key::Escape);
    SetClick(front, [&] { (heard += "f"), front->SetActive(false); }, Key::Escape);
    pilot.Step();
    // The first press hides the front button, the second destroys the one behind, and the third
    // falls through to the fixture's node, which runs the screen's handler. Were one press to
    // reach two shortcuts, the first round would already read "fb".
    for (const char* expected : {"f", "fb", "fbs"}) {
        pilot.Back();
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(Dialogs, TheFirstAnswerCountsAndOkIsYes) {
    const auto both = [&] {
        // Both points are taken before the first tap, because the tap on Yes may already start to
        // close the box. The tap on No then has to be ignored.
        const Sight sight = Sight::Take();
        pilot.TapAt(sight.Find("yesButton")->point);
        pilot.TapAt(sight.Find("noButton")->point);
    };
    EXPECT_EQ(Ask(Box::ButtonType::YesNo, both), Box::Result::Yes);
    EXPECT_EQ(Ask(Box::ButtonType::YesNo, [&] { pilot.Tap("noButton"); }), Box::Result::No);
    // The static flag holds the latest answer: false after No, true again after Ok.
    EXPECT_FALSE(Box::isYes);
    EXPECT_EQ(Ask(Box::ButtonType::Ok, [&] { pilot.Back(); }), Box::Result::Yes);
    EXPECT_TRUE(Box::isYes);
    // Four boxes have come and gone, and none may leave its back action in the list.
    EXPECT_EQ(backAction.Count(), 0);
}

TEST_F(Dialogs, QueuedPopupsOpenOneAtATimeAndABadKeyIsDropped) {
    std::vector<std::string> opened;
    for (const std::string name : {"first", "lost", "second"}) {
        // The middle request uses a key without a prefab, so its callback must not run and the
        // queue must move on to "second". The name is captured by value because the callback can
        // run after the loop variable has gone.
        PopupManager::instance()->Show(name == "lost" ? "PauseMenu" : "SystemMessage", [&opened, name] {
            opened.push_back(name);
            Box::instance()->Initialize(name, Box::ButtonType::Ok);
        });
    }
    pilot.Step(30);
    EXPECT_THAT(opened, ElementsAre("first"));
    EXPECT_TRUE(PopupManager::instance()->IsPopup("SystemMessage"));
    pilot.Tap("okButton");
    pilot.Step(30);
    EXPECT_THAT(opened, ElementsAre("first", "second"));
    ExpectErrors({"Not found key PauseMenu"});
}

TEST_F(Dialogs, TheFactoryKnowsEachKeysFileAndLayer) {
    EXPECT_EQ(CreatePrefab::CreateMenu("SystemMessage")->Parent()->name, "Popup0");
    EXPECT_EQ(CreatePrefab::LoadBattle("SystemMessage"), CreatePrefab::LoadMenu("SystemMessage"));
    // A key need not match its file: BattleFadeIn leads to FadeIn in the effects folder, while
    // SpellOK keeps its name.
    EXPECT_EQ(CreatePrefab::LoadBattle("BattleFadeIn"), "Prefabs/Effects/FadeIn");
    EXPECT_EQ(CreatePrefab::LoadBattle("SpellOK"), "Prefabs/Battle/SpellOK");
    EXPECT_FALSE(CreatePrefab::LoadMenu("World"));
    ExpectErrors({"Not found key World"});
}

TEST_F(Dialogs, TheBusyIndicatorIsShownOnceAndRelabelled) {
    // The second round finds the indicator already up. It may only change the label; a second
    // indicator would add another text to the list.
    for (const char* text : {"1", "2"}) {
        NowConnecting::instance()->SetLabel(text);
        NowConnecting::SetIsConnect(true);
    }
    EXPECT_THAT(Sight::Take().texts, ElementsAre("2"));
    NowConnecting::SetIsConnect(false);
    EXPECT_THAT(Sight::Take().texts, ElementsAre());
}

}  // namespace
}  // namespace Ombrisel2
