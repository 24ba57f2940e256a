/*
 * Runs the built game as a process of its own on a private X server, drives it with xdotool and
 * signals, and judges it by its output, its exit status and the files it leaves. Tests that need
 * the place of a control or a prepared save get them first from an in-process pilot that works in
 * the same data folder. The display number read in SetUp goes into the commands built afterwards,
 * so it has to be known before a game or xdotool is started. Game and test share no memory: what
 * the game did is seen through its files, its window title and its pipe.
 */
#include <thread>

#include "data/global/Global.h"
#include "engine/backend/Desktop.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "pilot/TemporaryFolder.h"
#include "support/GameTest.h"
#include "support/Process.h"
#include "support/ResourceCopy.h"

namespace Ombrisel2 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

// The program is expected beside the resource folder, so both have to come from one build tree.
fs::path BuiltGame() {
    return Desktop::ResourceFolder().parent_path() / "ombrisel2";
}

/// Repeats the attempt until it succeeds, with patience enough for a busy machine.
bool Eventually(const std::function<bool()>& attempt) {
    // The deadline is looked at between attempts and does not interrupt one, so a slow attempt can
    // run past the 90 seconds. The first attempt is made at once, the next ones after a pause of
    // 100 ms.
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(100ms)) {
        if (attempt()) return true;
    }
    return false;
}

/// The real program on an X server of its own. The pilot shares its data folder: it finds the places of
/// controls, prepares saves and reads them back.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Xvfb writes the number of the display it chose once it is ready for clients, so this
        // read also waits for the server to come up.
        const std::string number = server.ReadLine();
        ASSERT_NE(number, "") << "Xvfb did not start";
        display = ":" + number;
    }
    void TearDown() override { server.Terminate(); }

    /// With no sound card. The graphics driver leaks at its teardown.
    std::string CommandLine(const fs::path& program = BuiltGame()) const {
        // Without the two unset variables SDL could choose another video driver than the X server
        // of this test. LC_ALL=C fixes the wording of system errors, which one test compares
        // letter by letter, and 2>&1 puts the error stream into the pipe that the tests read. The
        // game keeps its files in "ombrisel2" under XDG_DATA_HOME, which is the pilot's home.
        return fmt::format(
            "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY={} XDG_DATA_HOME='{}' LC_ALL=C "
            "ALSOFT_DRIVERS=none ASAN_OPTIONS=detect_leaks=0 '{}' 2>&1",
            display, dataHome.path.string(), program.string());
    }

    // Returns what xdotool printed; reading to the end of its output also holds the test until the
    // command is through.
    std::string Xdotool(const std::string& arguments) const {
        return Process(fmt::format("env DISPLAY={} xdotool {}", display, arguments)).ReadAll();
    }

    // Replaces the game of an earlier launch, if there was one. The size is just noted here, and
    // Click gives it to the window. True means that a visible window with the game's title exists,
    // not that its first screen takes input yet.
    bool Launch(Vec2 pixels) {
        game.emplace(CommandLine());
        size = pixels;
        return Eventually([&] { return OnWindow("getwindowname") == "Ombrisel2\n"; });
    }

    // The search leaves the window it found as the target of the commands chained after it, so
    // they need no window id. While the window is not up, the commands have nothing to act on and
    // the result is not the expected text.
    std::string OnWindow(const std::string& commands) const {
        return Xdotool("search --onlyvisible --name Ombrisel2 " + commands);
    }

    /// The point is in screen units.
    void Click(Vec2 point) const {
        // The smaller ratio is the one at which the whole screen fits, and what is left of the
        // window becomes bars. The screen is centred, so offsets are scaled from the middle: in a
        // window of 1200 by 900 the middle of the screen lands on pixel (600, 450) at any scale.
        const float scale = std::min(size.x / screenSize.x, size.y / screenSize.y);
        const Vec2 pixel = glm::floor(size / 2.0f + (point - screenSize / 2.0f) * scale);
        // Without a window of its own, mousemove counts from the corner of the display, so the
        // window is first moved to 0 0 to make both counts agree. Nothing here waits for the game
        // to take up the new size, so a first click can miss; callers repeat it through
        // Eventually.
        OnWindow(fmt::format("windowmove 0 0 windowsize {} {} mousemove {} {} click 1", size.x, size.y,
                             pixel.x, pixel.y));
    }

    /// Losing the focus makes the game save, anywhere but on the title.
    bool SavesOnLosingFocus() const {
        // Throws when there is no save file, so one must exist before the first call.
        const fs::file_time_type before = fs::last_write_time(SaveData::filePath());
        // The game has to hold the focus before it can lose it. The second search stops at depth
        // 0, the root window, and focusing that takes the focus away. The pauses leave the game
        // time to notice the focus and then to write its file before the times are compared.
        OnWindow("windowfocus sleep 0.3 search --maxdepth 0 --name '' windowfocus sleep 0.4");
        return fs::last_write_time(SaveData::filePath()) != before;
    }

    // Fails on any output not read yet, so a test that expects a line must read it before calling
    // this.
    void ExpectCleanEnd() {
        EXPECT_EQ(game->Terminate(), 0);
        EXPECT_EQ(game->ReadAll(), "");
    }

    // A control can already be found while its screen is still sliding in, so its place is taken
    // from a fresh look 60 steps later and not from the first sighting.
    Control AwaitControl(const std::string& name) {
        pilot.Await(name, [&] { return Sight::Take().Find(name).has_value(); });
        pilot.Step(60);
        return Sight::Take().Find(name).value();
    }

    /// Plays the first quest as far as the screen before its first battle.
    void WalkToAnEnemy() {
        Staging::Open(pilot, [](SaveData& save) {
            save.playerData.playedStartCutScene = true;
            save.sugorokuData = {.isPlay = true,
                                 .isStartup = true,
                                 .questId = 1,
                                 .chapterId = 1,
                                 .questLevel = 1,
                                 .party = {1}};
            save.questInfoList.SetClearCount(1);
        });
        // Running out of taps is no failure here; the caller finds out when it waits for the
        // battle button.
        for (int taps = 0; taps < 2000 && !Sight::Take().Find("battleButton"); ++taps) {
            const Sight sight = Sight::Take();
            Vec2 point = screenSize / 2.0f;
            // There is no break, so the last name found wins: with both "button" and "okButton" on
            // the screen, "okButton" is tapped. With none of them the tap goes to the middle, as
            // set above.
            for (const char* name : {"bottomRightCursor", "topRightCursor", "button", "okButton"}) {
                if (const std::optional<Control> control = sight.Find(name)) point = control->point;
            }
            pilot.TapAt(point);
            pilot.Step(10);
        }
    }

    // Declared before the pilot, whose home is built from this path, and therefore also destroyed
    // after it.
    TemporaryFolder dataHome;
    Pilot pilot{{.home = dataHome.path / "ombrisel2"}};
    // Letting the server pick a free display keeps tests that run side by side apart. Each xdotool
    // call is a client that comes and goes, and -noreset keeps the server from resetting when the
    // last one leaves.
    Process server{"Xvfb -displayfd 1 -screen 0 1280x1024x24 -noreset -nolisten tcp 2>/dev/null"};
    std::string display;
    // Empty until a test starts the game, and filled anew by tests that start it more than once.
    // Declared after the server, so it is destroyed first.
    std::optional<Process> game;
    Vec2 size{0};
};

TEST_F(WindowTest, AClickHitsItsControlAtAnySizeOfTheWindow) {
    const Rect agree = AwaitControl("agreeButton").box;
    // Agreeing to the terms writes this file, which makes it the visible proof that a click hit
    // the button.
    const fs::path consent = pilot.Home() / "preferences.txt";
    // Bars at the sides, then above and below; and just inside opposite corners of the button.
    for (const auto& [pixels, point] :
         {std::pair{Vec2(1200, 900), agree.min + 3.0f}, std::pair{Vec2(270, 800), agree.max - 3.0f}}) {
        // Without this the file left by the first window would let the second pass before its
        // click. Removing a file that is not there is no error.
        fs::remove(consent);
        ASSERT_TRUE(Launch(pixels));
        EXPECT_TRUE(Eventually([&] {
            Click(point);
            return fs::exists(consent);
        })) << "in a window "
            << pixels.x << " wide";
        ExpectCleanEnd();
    }
}

TEST_F(WindowTest, ABattleEndedBySigtermBeginsAgainAtTheNextStart) {
    ASSERT_TRUE(Staging::PassTerms(pilot));
    const Vec2 start = AwaitControl("startButton").point;
    WalkToAnEnemy();
    const Vec2 fight = AwaitControl("battleButton").point;
    // The pilot must be gone before the game starts, since both write to the same folder.
    pilot.Quit();
    // The title does not save on losing the focus, so a changed file proves that the title has
    // been left.
    const auto leaveTitle = [&] {
        Click(start);
        return SavesOnLosingFocus();
    };
    // Load must come first: it brings the file written by the other process into the live save
    // that is then examined.
    const auto isSavedInBattle = [] { return SaveData::Load() && LiveSave().sugorokuData.isBattle; };
    // Makes sure that the battle found later was begun by the game and not by the pilot's walk.
    ASSERT_FALSE(isSavedInBattle());

    ASSERT_TRUE(Launch(screenSize));
    ASSERT_TRUE(Eventually(leaveTitle));
    ASSERT_TRUE(Eventually([&] {
        Click(fight);
        return SavesOnLosingFocus() && isSavedInBattle();
    }));
    // Taken after the last save on losing the focus, so a later time can come from the quit alone.
    const fs::file_time_type paused = fs::last_write_time(SaveData::filePath());
    ExpectCleanEnd();
    EXPECT_NE(fs::last_write_time(SaveData::filePath()), paused) << "SIGTERM did not save";
    ASSERT_TRUE(isSavedInBattle());
    // A copy, because the next check loads the file again into the same live save.
    const SugorokuData interrupted = LiveSave().sugorokuData;

    // The second run leaves the title and does not press the battle button, so a save that is
    // still in battle shows that the battle was taken up again. The equal move count shows that
    // this cost no move.
    ASSERT_TRUE(Launch(screenSize));
    ASSERT_TRUE(Eventually(leaveTitle));
    ExpectCleanEnd();
    EXPECT_TRUE(isSavedInBattle());
    EXPECT_EQ(LiveSave().sugorokuData.moveCount, interrupted.moveCount);
}

TEST_F(WindowTest, AQuitWhoseSaveFailsSaysSoAndEndsWithAFailingStatus) {
    ASSERT_TRUE(Staging::PassTerms(pilot));
    const Vec2 start = AwaitControl("startButton").point;
    Staging::Open(pilot, {});
    pilot.Quit();
    ASSERT_TRUE(Launch(screenSize));
    ASSERT_TRUE(Eventually([&] {
        Click(start);
        return SavesOnLosingFocus();
    }));
    // With a plain file where the folder was, a path below it fails with "Not a directory",
    // whatever rights the user has.
    fs::remove_all(pilot.Home());
    Files::WriteSafely(pilot.Home(), "a file in the folder's place, which stops even root");
    EXPECT_EQ(game->Terminate(), Global::unsavedExitStatus);
    // Each save that fails says so: the quit's, and one that the game may still have been making as the
    // folder went, as it can when it runs slowly.
    const std::string told = game->ReadAll();
    // The system's part of this message is the wording under LC_ALL=C from CommandLine.
    const std::string line = fmt::format("ombrisel2: the game could not be saved to {}: Not a directory",
                                         (pilot.Home() / "savedata.dat").string());
    const std::vector<std::string_view> lines = Split(told, '\n');
    EXPECT_GE(std::ranges::count(lines, std::string_view(line)), 1) << told;
    // The empty piece after the final line break is let through; any other text fails the test.
    EXPECT_TRUE(std::ranges::all_of(lines, [&](std::string_view each) {
        return each.empty() || each == line;
    })) << told;
}

TEST_F(WindowTest, WithNoDisplayTheGameSaysSoInOneLine) {
    display = "";
    // Started directly and not through Launch, which would wait 90 seconds for a window that never
    // comes. The game ends by itself, hence Wait below and not Terminate.
    game.emplace(CommandLine());
    EXPECT_EQ(game->ReadAll(), "ombrisel2: there is no display to open a window on\n");
    EXPECT_EQ(game->Wait(), 1);
}

TEST_F(WindowTest, WithNoResourcesTheGameSaysSoInOneLine) {
    // With the folder gone, or with no styles, which every build writes and which are read first.
    for (const bool hasFolder : {false, true}) {
        SCOPED_TRACE(hasFolder);
        const TemporaryFolder place;
        const fs::path strayed = place.path / "strayed";
        // The copy looks for "resources" beside itself, so in the first pass it finds no folder
        // and in the second one that lacks a single file.
        fs::copy_file(BuiltGame(), strayed);
        if (hasFolder) LinkResourcesWithout(place.path / "resources", "Styles.xml");
        game.emplace(CommandLine(strayed));
        // The rest of the output must be empty after this line, which is what holds the message to
        // one line.
        EXPECT_THAT(game->ReadLine(),
                    HasSubstr(hasFolder ? "resources/Styles.xml is missing" : "resources is missing"));
        EXPECT_EQ(game->ReadAll(), "");
        EXPECT_EQ(game->Wait(), 1);
    }
}

TEST_F(WindowTest, ALayoutThatCannotBeReadOrUsedEndsTheGameInOneLineThatSaysWhy) {
    const std::string bar = Files::Read(Desktop::ResourceFolder() / "Ui/Bar.xml").value();
    std::string deep;
    // The elements are closed properly, so the depth of 1000 against a limit of 64 is the one
    // thing wrong with the text.
    for (int i = 0; i < 1000; ++i) deep += "<node>";
    for (int i = 0; i < 1000; ++i) deep += "</node>";
    const std::tuple<std::string, std::string, std::string> layouts[] = {
        {"Ui/Bar.xml", ReplaceAll(bar, "<Slider/>", "<Slidr/>"),
         "the resource Ui/Bar.xml cannot be used: line 3: unknown component <Slidr>"},
        {"Ui/Button.xml", deep,
         "the resource Ui/Button.xml cannot be read: line 1: elements nest more than 64 deep"},
    };
    for (const auto& [path, text, told] : layouts) {
        SCOPED_TRACE(path);
        const TemporaryFolder place;
        fs::copy_file(BuiltGame(), place.path / "ombrisel2");
        LinkResourcesWith(place.path / "resources", path, text);
        game.emplace(CommandLine(place.path / "ombrisel2"));
        EXPECT_EQ(game->ReadAll(), "ombrisel2: " + told + "; build or install the game again.\n");
        // A layout that is present but unusable ends with 2, where missing resources and a missing
        // display end with 1.
        EXPECT_EQ(game->Wait(), 2);
        EXPECT_FALSE(fs::exists(pilot.Home() / "savedata.dat"));
    }
}

TEST_F(WindowTest, APictureOrASoundThatIsMissingOrDamagedIsLeftOutAndNamedOnce) {
    const fs::path built = Desktop::ResourceFolder();
    const std::string title = "Atlases/scenes/Title.qoi";
    const std::string music = "Sound/BGM/OMB2_Title-1TD_Loop.ogg";
    const std::string picture = Files::Read(built / title).value();
    const std::string index = Files::Read(built / "Atlases/index").value();
    // The header says 8 rows, so the bytes go on long past them.
    std::string flat = picture;
    // Bytes 8 to 11 of a QOI header hold the height, high byte first. The length is given because
    // a string made from the literal alone would end at its first zero byte.
    flat.replace(8, 4, std::string("\0\0\0\x08", 4));
    // These beginnings must match the shipped index to the tab, or ReplaceAll changes nothing and
    // the expected message never comes. The cell after this one is 724; the cases turn it into
    // 7240, far beyond the 728 pixels of the picture, or into a word. The line numbers in the
    // messages follow the shipped index too.
    const std::string row = "Title_Scene\tAtlases/scenes/Title\t0\t-640\t360\t-0\t0\t-640\t360\t-0\t4\t4\t";
    const std::string teal = "Button_Teal\tAtlases/ui/Kit\t0\t-40\t28\t-0\t";
    // No text means that the file is left out, while an empty text is a file without content. The
    // last member is a part of the expected line, not all of it.
    const struct {
        std::string path;
        std::optional<std::string> text;
        std::string told;
    } cases[] = {
        {title, std::nullopt, "the picture Atlases/scenes/Title.qoi is missing; it is not drawn"},
        {title, picture.substr(0, picture.size() / 2),
         "the picture Atlases/scenes/Title.qoi ends before its 728 by 1288 pixels; it is not drawn"},
        {title, flat, "the picture Atlases/scenes/Title.qoi holds"},
        {"Atlases/index", ReplaceAll(index, row + "724", row + "7240"),
         "the picture Atlases/scenes/Title.qoi is 728 by 1288 pixels, which line 556 of Atlases/index"},
        {"Atlases/index", ReplaceAll(index, row + "724", row + "abc"),
         "the resource Atlases/index cannot be used at line 556: 'abc' is no number; the sprite Title_Scene "
         "is "
         "not drawn"},
        // Rows whose numbers read but cannot be drawn from; the layouts and styles that name their sprites
        // go on without them.
        {"Atlases/index",
         ReplaceAll(index, "Title_Scene\tAtlases/scenes/Title\t0\t-640\t360\t-0\t0\t-640\t360",
                    "Title_Scene\tAtlases/scenes/Title\t0\t-640\t360\t-0\t0\t-640\t1e30"),
         "the resource Atlases/index cannot be used at line 556: its ink is no box inside its frame; the "
         "sprite Title_Scene is not drawn"},
        {"Atlases/index",
         ReplaceAll(index, "Title_Scene\tAtlases/scenes/Title\t0\t-640\t360\t-0\t0\t-640\t360",
                    "Title_Scene\tAtlases/scenes/Title\t0\t-640\t360\t-0\t0\t-640\t0"),
         "line 556: its ink is no box inside its frame; the sprite Title_Scene is not drawn"},
        {"Atlases/index", ReplaceAll(index, teal + "0\t-40", teal + "abc\t-40"),
         "line 840: 'abc' is no number; the sprite Button_Teal is not drawn"},
        {"Atlases/index",
         ReplaceAll(index, teal + "0\t-40\t28\t-0\t256\t4\t340\t124\t10",
                    teal + "0\t-40\t28\t-0\t256\t4\t340\t124\t2147483647"),
         "line 840: its borders do not fit inside its frame; the sprite Button_Teal is not drawn"},
        {"Atlases/index",
         ReplaceAll(index, "Icon_HP\tAtlases/ui/Icons\t-8\t-8\t8\t8",
                    "Icon_HP\tAtlases/ui/Icons\t-8\t-8\t8\t1e9"),
         "line 828: its frame is no box within 16384 units; the sprite Icon_HP is not drawn"},
        {music, "", music + " cannot be decoded; it is not played"},
    };
    for (const auto& [path, text, told] : cases) {
        SCOPED_TRACE(told);
        const TemporaryFolder place;
        fs::copy_file(BuiltGame(), place.path / "ombrisel2");
        if (text) {
            LinkResourcesWith(place.path / "resources", path, *text);
        } else {
            LinkResourcesWithout(place.path / "resources", path);
        }
        game.emplace(CommandLine(place.path / "ombrisel2"));
        // The title is drawn, and its music asked for, many times over in these seconds.
        EXPECT_TRUE(Eventually([&] { return OnWindow("getwindowname") == "Ombrisel2\n"; }));
        std::this_thread::sleep_for(3s);
        // Still running, with no other line: nothing that names what was left out is at fault.
        EXPECT_EQ(game->Terminate(), 0);
        const std::string output = game->ReadAll();
        // Two counts are needed: this one allows a single line from the game in all, and the next
        // shows that it is the expected one. Lines without the game's prefix are tolerated, unlike
        // in ExpectCleanEnd.
        EXPECT_EQ(std::ranges::count(Split(output, '\n'), true,
                                     [](std::string_view line) { return line.starts_with("ombrisel2: "); }),
                  1)
            << output;
        EXPECT_EQ(std::ranges::count(Split(output, '\n'), true,
                                     [&](std::string_view line) {
                                         return line.starts_with("ombrisel2: ") &&
                                                line.find(told) != line.npos;
                                     }),
                  1)
            << output;
    }
}

TEST_F(WindowTest, WithNowhereToSaveTheGameWarnsAndRuns) {
    fs::remove_all(pilot.Home());
    Files::WriteSafely(pilot.Home(), "a file in the folder's place, which stops even root");
    ASSERT_TRUE(Launch(screenSize));
    // Reading the warning here leaves the pipe empty for the check below, which so proves that it
    // was the only line. Ending from the title without a folder still counts as success.
    EXPECT_THAT(game->ReadLine(), HasSubstr("nothing will be saved"));
    ExpectCleanEnd();
}

}  // namespace
}  // namespace Ombrisel2
