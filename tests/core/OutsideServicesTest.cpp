/*
 * Runs the saved game, advertising and analytics code against services whose answers the tests
 * choose. The saved game tests start a flow as a routine, wait for a text id, tap a button and
 * then check the outcome, with `live` as the game's data that a save reads and a load replaces.
 * The scripted service answers at once except when opening, so a test can look at a request while
 * it is under way. Advertising and analytics are checked by the callback and by the log.
 */
#include "core/dialog/NowConnecting.h"
#include "core/service/GameAds.h"
#include "core/service/GameAnalytics.h"
#include "core/service/Ombrisel2GooglePlayGames.h"
#include "core/service/ServiceSettings.h"
#include "core/view/LanguageText.h"
#include "engine/base/Files.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Games = Ombrisel2GooglePlayGames;

/// A service whose opening waits for the test, and whose other outcomes the test chooses.
struct ScriptedGames : SavedGameService {
    void Initialize() override {}
    bool IsReachable() const override { return true; }
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(std::function<void(bool)> done) override {
        ++signIns;
        // The assignment records the answer before passing it on, so after one accepted sign-in
        // later requests find the player signed in.
        done(signedIn = admits);
    }
    // Only stores the callback; the test calls it later with the status it wants. While it is
    // empty, no request has got this far.
    void Open(const std::string&, Done done) override { opening = done; }
    // The bytes are valid even when the status is a failure, so a load that ignored the status
    // would change `live` and be noticed.
    void Read(const std::string&, ReadDone done) override { done(status, "valid, from afar"); }
    void Commit(const std::string&, const std::string&, const std::string&, Done done) override {
        done(status);
    }

    bool admits = true;
    bool signedIn = false;
    int signIns = 0;
    Status status = Status::Success;
    Done opening;
};

/// Every text is its own id, and a save is valid when it says so.
class SavedGames : public StageTest {
protected:
    using Status = SavedGameService::Status;

    // Texts appear as their numbers, so tests can wait for an id without depending on wording or
    // language.
    SavedGames() {
        *textLookup = [](int id) { return std::to_string(id); };
        saveAccess->toBytes = [this] { return live; };
        // The result tells whether the bytes are now in use: "damaged" leaves `live` as it was and
        // gives false.
        saveAccess->adopt = [this](std::string_view bytes) {
            if (bytes.starts_with("valid")) live = bytes;
            return live == bytes;
        };
        // A successful load moves to this scene, so the scene's name shows whether the load went
        // through.
        Engine::Get().AddScene("Menu", [](Node*) {});
    }

    // Called without arguments it gives the component no service, and the copy is then a file in
    // the SavedGames folder under the home directory.
    template <class... Service>
    Games* StartGames(Service... service) {
        // On the persistent root the component outlives the change of scene that a successful load
        // causes.
        Games* games = Engine::Get().PersistentRoot()->AddComponent<Games>(service...);
        pilot.Step();
        return games;
    }

    // The handle becomes empty when the routine has ended, which is what AwaitEnd waits for.
    void Run(Routine routine) { flow = Games::instance()->StartRoutine(std::move(routine)); }
    void AwaitEnd() {
        pilot.Await("the flow's end", [this] { return !flow; });
    }
    void AwaitText(const std::string& id) {
        pilot.Await("text " + id, [&] { return testing::Value(Sight::Take().texts, Contains(id)); });
    }
    // Waiting for the text first makes sure that the tap meets the intended box and not the one
    // before it.
    void Answer(const std::string& id, const std::string& button) {
        AwaitText(id);
        pilot.Tap(button);
    }
    void Converse(Routine routine, const std::string& question, const std::string& outcome) {
        Run(std::move(routine));
        Answer(question, "yesButton");
        Answer(outcome, "okButton");
        AwaitEnd();
    }

    std::string live = "valid, the first";
    std::shared_ptr<ScriptedGames> scripted = std::make_shared<ScriptedGames>();
    Handle<RunningRoutine> flow;
};

TEST_F(SavedGames, ASaveComesBackFromTheFolderOnlyIfItIsValid) {
    StartGames();
    // A missing file and a damaged one both end in text 206 and leave the scene as it is.
    Converse(Games::LoadFlow(), "209", "206");
    Files::WriteSafely(pilot.Home() / "SavedGames/savedata.dat", "damaged");
    Converse(Games::LoadFlow(), "209", "206");
    EXPECT_EQ(Engine::Get().SceneName(), "Stage");

    Converse(Games::SaveFlow(), "210", "207");
    // Changed after the save, so that getting the first text back proves it was read from the
    // file.
    live = "valid, the second";
    Converse(Games::LoadFlow(), "209", "205");
    EXPECT_EQ(live, "valid, the first");
    EXPECT_EQ(Engine::Get().SceneName(), "Menu");
}

TEST_F(SavedGames, AFolderThatCannotBeWrittenIsToldAsACopyNotSaved) {
    // Root writes through a read-only bit, but not through a file that stands where the folder should.
    Files::WriteSafely(pilot.Home() / "SavedGames", "not a folder");
    ExpectErrors({"Cannot write"});
    StartGames();
    testing::internal::CaptureStderr();
    Converse(Games::SaveFlow(), "210", "208");
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        AllOf(HasSubstr("copy of the game could not be saved"),
              HasSubstr((pilot.Home() / "SavedGames/savedata.dat").string()), HasSubstr("Not a directory")));
    // With no copy on disk the load has to fail too, and the game's data stays as it was.
    Converse(Games::LoadFlow(), "209", "206");
    EXPECT_EQ(live, "valid, the first");
}

TEST_F(SavedGames, NoEndsAtOnceAndARefusedSignInIsTold) {
    StartGames(scripted);
    Run(Games::SaveFlow());
    Answer("210", "noButton");
    AwaitEnd();
    // The question comes before the sign-in, so a No must not have touched the service.
    EXPECT_EQ(scripted->signIns, 0);

    scripted->admits = false;
    Converse(Games::SaveFlow(), "210", "204");
    // The refused sign-in ends the flow before anything is opened.
    EXPECT_FALSE(scripted->opening);
}

TEST_F(SavedGames, AFailedRequestIsToldAndChangesNothing) {
    StartGames(scripted);
    scripted->status = Status::TimeoutError;
    // The outer loop picks the place of the failure. InternalError stops the request at opening;
    // Success lets it go on to the read or commit, which then times out.
    for (const Status opened : {Status::InternalError, Status::Success}) {
        for (const bool isSave : {true, false}) {
            Run(isSave ? Games::SaveFlow() : Games::LoadFlow());
            Answer(isSave ? "210" : "209", "yesButton");
            AwaitText("211");
            // While one request is open a second is refused through the return value, and its
            // callback is not called.
            EXPECT_FALSE(
                Games::instance()->Load([](bool) { ADD_FAILURE() << "a second request was answered"; }));
            scripted->opening(opened);
            Answer(isSave ? "208" : "206", "okButton");
            AwaitEnd();
            EXPECT_FALSE(NowConnecting::IsConnect());
        }
    }
    // Four requests went out, but only the first had to sign in.
    EXPECT_EQ(scripted->signIns, 1);
    EXPECT_EQ(live, "valid, the first");
}

struct ScriptedAds : AdService {
    void Initialize(const std::string& id) override { gameId = id; }
    bool IsReady(const std::string& placement) const override {
        return ready && placement == "rewardedVideo";
    }
    void Show(const std::string&, Callback callback) override { callback(ShowResult::Finished); }

    std::string gameId;
    bool ready = false;
};

using OutsideServices = StageTest;

TEST_F(OutsideServices, AnAdIsShownOnlyWhenItIsReady) {
    serviceSettings->adsGameId = "42";
    const auto ads = std::make_shared<ScriptedAds>();
    Engine::Get().SceneRoot()->AddComponent<GameAds>(ads);
    pilot.Step();
    EXPECT_EQ(ads->gameId, "42");
    int shown = 0;
    for (const bool ready : {false, true}) {
        ads->ready = ready;
        GameAds::Show([&](AdService::ShowResult) { ++shown; });
        // The bool compares as 0 or 1: the call made while no ad is ready must not reach the
        // callback.
        EXPECT_EQ(shown, ready);
    }
}

TEST_F(OutsideServices, AnalyticsGoToTheLog) {
    // Has to exist before the calls below, since it collects the lines written during its
    // lifetime.
    const Log::Capture log;
    GameAnalytics::QuestPlay(3, 12);
    GameAnalytics::BattleResult(3, 12, 5, 0, 1);
    EXPECT_THAT(log.lines,
                ElementsAre("Analytics StagePlay ChapterID=3 QuestID=12",
                            "Analytics BattleResult ChapterID=3 QuestID=12 PanelID=5 win=0 lose=1"));
}

}  // namespace
}  // namespace Ombrisel2
