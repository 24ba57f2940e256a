/*
 * Drives the game from its launch to the title and on into a resumed run, and checks how it ends
 * when its files are damaged. The TitleTest cases stage a state, restart the game on the same home
 * folder and look at what the title offers and what the save still holds. The DamagedLayout cases
 * need no fixture: each builds a resource folder with one fault in it, starts its own Pilot on
 * that folder and reads the errors, the exit status and whether a save was written.
 */
#include "core/dialog/SystemMessageJob.h"
#include "core/effect/CameraFade.h"
#include "data/global/BinChecker.h"
#include "engine/backend/Desktop.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "flow/title/TitleWindows.h"
#include "pilot/BoardStaging.h"
#include "pilot/Duel.h"
#include "pilot/TemporaryFolder.h"
#include "questboard/board/DirectionSelectJob.h"
#include "support/GameTest.h"
#include "support/ResourceCopy.h"

namespace Ombrisel2 {
namespace {

class TitleTest : public GameTest {
protected:
    // Brings the game back to the title. The terms are passed here too, so a test about the terms
    // themselves has to restart through the pilot instead.
    void Restart() {
        pilot.Restart();
        Staging::PassTerms(pilot);
    }

    // Leaves a run that was stopped in the middle of a battle, with the game back at the title.
    // The piece is moved before the restart, since the restarted game judges the run by what was
    // stored.
    void StopInBattle() {
        Duel::Open(pilot, {}, [](SaveData& save) {
            save.playerData.playedStartCutScene = true;
            save.playerData.SetUnlockChapter(1);
        });
        Duel::AwaitTurn(pilot);
        // A run ends at the start unless its piece stands on its map.
        const int mapId = Masters().questMaster.Get(LiveSave().sugorokuData.questId).sugorokuMapId;
        // The map has to be loaded before its start cell can be looked up. A board without a start
        // 0 would throw at value().
        Masters().questMapMasterList.TryLoadAtOnce(mapId);
        SugorokuSystem::SetPlayerCell(QuestMapMaster::OfBoard(mapId).FindStart(0).value());
        Restart();
    }

    // The caption stands for the state of the title: tests compare it across a language change, a
    // restart or a closed window. It throws if the start button is not there after the 90 steps.
    std::string StartCaption() {
        pilot.Step(90);
        return Sight::Take().Find("startButton").value().caption;
    }

    static bool Offers(const char* control) { return Sight::Take().Find(control).has_value(); }
};

TEST_F(TitleTest, TheTermsComeBackUntilTheyAreAcceptedAndThenNeverAgain) {
    // They are shown in the game, over their window, which is there again after OK.
    pilot.Tap("urlButton");
    pilot.Step(30);
    const std::optional<std::string> terms = Define::PageText(Define::URLType::TermsOfService);
    // The text must exist and hold a blank line, so the check below covers a page of several
    // paragraphs and not a single line.
    ASSERT_TRUE(terms && terms->find("\n\n") != std::string::npos);
    EXPECT_TRUE(Sight::Take().HasText(*terms));
    EXPECT_FALSE(Offers("agreeButton"));
    pilot.Tap("okButton");
    pilot.Step(30);
    EXPECT_FALSE(Sight::Take().HasText(*terms));

    // Refusing leads through a notice back to the terms and not to the title, so the agree button
    // can be tapped next.
    pilot.Tap("disagreeButton");
    pilot.Tap("okButton");
    EXPECT_FALSE(Offers("startButton"));
    pilot.Tap("agreeButton");
    pilot.Await("the title", [] { return Offers("startButton"); });
    // No run has been started yet, so there is none to leave for the world map.
    EXPECT_FALSE(Offers("worldMapButton"));

    // The pilot's own restart is used because the fixture's would pass the terms itself and hide
    // their return.
    pilot.Restart();
    pilot.Await("the title", [] { return Offers("startButton"); });
}

TEST_F(TitleTest, ADamagedSaveIsToldOverAClearPictureAndEndsTheGameWithAFailure) {
    Staging::PassTerms(pilot);
    // The save is overwritten between two launches, so the second one meets it while starting.
    Files::WriteSafely(pilot.Home() / "savedata.dat", "damaged");
    pilot.Restart();
    ASSERT_TRUE(pilot.Await("the notice", [] { return Sight::Take().HasText("Illegal data."); }));
    pilot.Step();
    EXPECT_TRUE(CameraFade::instance()->isEnd()) << "the title's fade in would blur it";
    pilot.Await("the end", [&] { return pilot.HasQuit(); });
    EXPECT_EQ(Engine::Get().ExitStatus(), BinChecker::exitStatus);
    // The unreadable save is left as it was and not replaced by a new one.
    EXPECT_EQ(Files::Read(pilot.Home() / "savedata.dat"), "damaged");
}

TEST_F(TitleTest, AChosenLanguageHoldsAtOnceAndAfterARestart) {
    Staging::PassTerms(pilot);
    const std::string before = StartCaption();
    pilot.Tap("changeLanguageButton2");
    pilot.Tap("zh_twButton");
    const std::string after = StartCaption();
    EXPECT_NE(after, before);
    // The caption is read again after a new launch, which shows that the choice was stored and not
    // just applied to the open title.
    Restart();
    EXPECT_EQ(StartCaption(), after);
}

TEST_F(TitleTest, TheBackKeyAsksWhetherToQuitAlsoOverTheLanguagesButNotOverAQuestion) {
    constexpr int quitQuestion = 861, returnQuestion = 824;
    // A run stopped on a shop panel gives the title its world map button, which the second half of
    // this test needs.
    Staging::OpenBoardAt(pilot, 101, PanelEffect::Shop);
    Restart();
    const std::string caption = StartCaption();
    pilot.Tap("changeLanguageButton2");
    pilot.Step(30);
    pilot.Back();
    pilot.Step(30);
    // One press does two things here: it closes the language window and brings up the question
    // about quitting.
    EXPECT_FALSE(PopUpLanguageSetting::instance());
    EXPECT_TRUE(Sight::Take().HasText(TextMaster::GetText(quitQuestion)));
    pilot.Tap("noButton");
    EXPECT_EQ(StartCaption(), caption);

    pilot.Tap("worldMapButton");
    pilot.Step(30);
    pilot.Back();
    pilot.Step(30);
    // Over an open question the back key changes nothing: the question stays, and the one about
    // quitting is not put on top of it.
    EXPECT_TRUE(Sight::Take().HasText(TextMaster::GetText(returnQuestion)));
    EXPECT_FALSE(Sight::Take().HasText(TextMaster::GetText(quitQuestion)));
    pilot.Tap("noButton");
    pilot.Step(30);
    EXPECT_FALSE(SystemMessageJob::instance());
    EXPECT_TRUE(Offers("startButton"));
}

TEST_F(TitleTest, AStartResumesARunStoppedOnTheBoard) {
    Staging::OpenBoardAt(pilot, 101, PanelEffect::Shop);
    const MapCell cell = SugorokuSystem::PlayerCell();
    // A leader with 3 hit points is easy to tell from one in a newly started run.
    LiveSave().sugorokuData.GetLeaderCharacterData()->SetHP(3);
    Restart();
    pilot.Tap("startButton");
    ASSERT_TRUE(pilot.Await("the prompt", [] { return DirectionSelectJob::instance() != nullptr; }));
    EXPECT_EQ(LiveSave().sugorokuData.questId, 101);
    EXPECT_EQ(SugorokuSystem::PlayerCell(), cell);
    EXPECT_EQ(LiveSave().sugorokuData.GetLeaderCharacterData()->hp, 3);
}

TEST_F(TitleTest, AStartResumesABattleAlsoAfterTheReturnToTheMapIsDeclined) {
    StopInBattle();
    pilot.Tap("worldMapButton");
    // Declining must leave the stored battle untouched, so that the start button still leads into
    // it.
    pilot.Tap("noButton");
    pilot.Step(60);
    pilot.Tap("startButton");
    EXPECT_TRUE(Duel::AwaitTurn(pilot));
    EXPECT_EQ(Duel::Disagreement(), "");
}

TEST_F(TitleTest, TheReturnToTheMapAbandonsTheRunForGood) {
    StopInBattle();
    pilot.Tap("worldMapButton");
    pilot.Tap("yesButton");
    ASSERT_TRUE(AwaitScreen("WorldMap"));
    EXPECT_FALSE(LiveSave().sugorokuData.isPlay || LiveSave().sugorokuData.isBattle);
    // The flags above are those of the running game. A second launch shows that the abandoned run
    // is gone from the stored save as well.
    Restart();
    EXPECT_FALSE(Offers("worldMapButton"));
}

TEST(DamagedLayout, EndsTheGameBeforeAnythingIsBuiltAndNamesItsFileAndLine) {
    // Cut short or gone, each of these once left the game to follow a screen or a part that it never had.
    enum class Fault { CutShort, Gone };
    const std::pair<std::string, Fault> faults[] = {
        {"Scenes/Title.xml", Fault::CutShort},    {"Prefabs/TopBar.xml", Fault::CutShort},
        {"Prefabs/NaviBar.xml", Fault::CutShort}, {"Ui/Camera.xml", Fault::CutShort},
        {"Ui/MapPlace.xml", Fault::CutShort},     {"Ui/Button.xml", Fault::CutShort},
        {"Ui/Bar.xml", Fault::CutShort},          {"Scenes/Title.xml", Fault::Gone},
        {"Prefabs/TopBar.xml", Fault::Gone},      {"Ui/Button.xml", Fault::Gone},
    };
    // Every fault gets its own folder and its own game. The folder is declared before the pilot
    // and is therefore destroyed after it, so the files outlast the game that reads them.
    for (const auto& [path, fault] : faults) {
        SCOPED_TRACE(path);
        const TemporaryFolder folder;
        PilotOptions options;
        if (fault == Fault::CutShort) {
            const std::string whole = Files::Read(Desktop::ResourceFolder() / path).value();
            Files::WriteSafely(folder.path / path, whole.substr(0, whole.size() / 2));
            // The half file is laid over the intact resources under the same path. An absent file
            // cannot be laid over anything, so the other branch replaces the whole resource folder
            // with one that lacks it.
            options.overlays = {folder.path};
        } else {
            LinkResourcesWithout(folder.path, path);
            options.adapt = [&](Platform& platform) { platform.resourceFolders = {folder.path}; };
        }
        Pilot pilot(options);
        EXPECT_TRUE(pilot.Await("the end", [&] { return pilot.HasQuit(); }, 60));
        // A cut file is reported with the line where reading failed, as in "Ui/Bar.xml:3: ...",
        // while a missing one has no line to name. ElementsAre also demands that this is the
        // single error.
        const std::string where = fault == Fault::CutShort ? ":[0-9]+: .+" : ": not found.*";
        EXPECT_THAT(pilot.Errors(), testing::ElementsAre(testing::MatchesRegex(path + where)));
        EXPECT_FALSE(std::filesystem::exists(pilot.Home() / "savedata.dat"));
    }
}

TEST(DamagedLayout, OneThatParsesButThatTheCodeCannotUseEndsTheGameAndNamesItsFile) {
    const auto edit = [](const std::string& path, std::string_view from, std::string_view to) {
        const std::string whole = Files::Read(Desktop::ResourceFolder() / path).value();
        // Without this check, a resource that no longer holds the searched text would come back
        // unchanged, and its case would run on an intact file.
        EXPECT_NE(whole.find(from), whole.npos) << path;
        return ReplaceAll(whole, from, to);
    };
    // 20000 nested elements, properly closed, against a limit of 64: the text is well formed, and
    // its depth alone is refused.
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "<node>";
    for (int i = 0; i < 20000; ++i) deep += "</node>";
    struct Case {
        std::string path;
        std::string text;
        std::string error;
    };
    // Each file can still be parsed. What fails is a component name, an include, a field that
    // finds no control of its name, a window without its job, the nesting or the name of a
    // setting.
    const Case cases[] = {
        {"Ui/Camera.xml", edit("Ui/Camera.xml", "<JobManager/>", "<JobManagr/>"),
         "Ui/Camera.xml:7: unknown component <JobManagr>"},
        {"Ui/Bar.xml", edit("Ui/Bar.xml", "<Slider/>", "<Slidr/>"),
         "Ui/Bar.xml:3: unknown component <Slidr>"},
        {"Scenes/Title.xml", edit("Scenes/Title.xml", "\"Ui/TitlePicture\"", "\"Ui/Barr\""),
         "Scenes/Title.xml:4: cannot include \"Ui/Barr\""},
        {"Prefabs/Menu/TermsOfServiceWindow.xml",
         edit("Prefabs/Menu/TermsOfServiceWindow.xml", "\"agreeButton\"", "\"agreeButon\""),
         "Prefabs/Menu/TermsOfServiceWindow.xml:2: nothing named 'agreeButton' fits that field"},
        {"Prefabs/Menu/TermsOfServiceWindow.xml",
         edit("Prefabs/Menu/TermsOfServiceWindow.xml", "<TermsOfServiceJob/>", ""),
         "Prefabs/Menu/TermsOfServiceWindow.xml:1: 'TermsOfServiceWindow' has no <TermsOfServiceJob>"},
        {"Ui/Button.xml", deep, "Ui/Button.xml:1: elements nest more than 64 deep"},
        // Read as left out, a misspelt flag would turn it off: here the build would no longer be a release.
        {"Param/GlobalSetting.xml",
         edit("Param/GlobalSetting.xml", "<Release>true</Release>", "<Relase>true</Relase>"),
         "Param/GlobalSetting.xml:6: no setting is named <Relase>"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.path);
        const TemporaryFolder folder;
        LinkResourcesWith(folder.path, fault.path, fault.text);
        Pilot pilot({.adapt = [&](Platform& platform) { platform.resourceFolders = {folder.path}; }});
        EXPECT_TRUE(pilot.Await("the end", [&] { return pilot.HasQuit(); }, 60));
        EXPECT_EQ(pilot.GameExitStatus(), BinChecker::exitStatus);
        // Contains lets further errors stand beside the expected one, unlike the exact list in the
        // test before.
        EXPECT_THAT(pilot.Errors(), testing::Contains(fault.error));
        EXPECT_FALSE(std::filesystem::exists(pilot.Home() / "savedata.dat"));
    }
}

TEST(DamagedLayout, OneThatIsGoneFromAFolderWithNoListOfItsFilesEndsTheGameAsWell) {
    // Declaring path as a std::string turns the literals into strings, which the joining with ":
    // not found" below relies on.
    for (const std::string path : {"Ui/Button.xml", "Scenes/Title.xml"}) {
        SCOPED_TRACE(path);
        const TemporaryFolder folder;
        // With the list gone too, a missing layout cannot be noticed by comparing names, yet the
        // outcome must be the same.
        LinkResourcesWithout(folder.path, "XmlFiles.list");
        std::filesystem::remove(folder.path / path);
        Pilot pilot({.adapt = [&](Platform& platform) { platform.resourceFolders = {folder.path}; }});
        EXPECT_TRUE(pilot.Await("the end", [&] { return pilot.HasQuit(); }, 60));
        EXPECT_EQ(pilot.GameExitStatus(), BinChecker::exitStatus);
        EXPECT_THAT(pilot.Errors(), testing::Contains(path + ": not found"));
    }
}

TEST(DamagedLayout, AResourceFolderWithNoListOfItsFilesStillStarts) {
    // As one made by hand, or by a build from before the list, is.
    const TemporaryFolder folder;
    LinkResourcesWithout(folder.path, "XmlFiles.list");
    Pilot pilot({.adapt = [&](Platform& platform) { platform.resourceFolders = {folder.path}; }});
    EXPECT_TRUE(Staging::PassTerms(pilot));
    EXPECT_FALSE(pilot.HasQuit());
    EXPECT_THAT(pilot.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Ombrisel2
