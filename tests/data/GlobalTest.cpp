/*
 * Starts the game's data layer on an empty stage and checks how it loads tables, downloads them,
 * saves, and repairs or refuses a save. A test first writes its files to the overlay folder and
 * sets the options, then boots, because the pilot is built from both. Global is created after
 * that, and its loading runs over several steps, which the tests wait out. Tables, settings and
 * the live save are reached through global accessors, so a test that takes rows out has to put
 * them back before its next case.
 */
#include <sstream>

#include "battle/rules/EnemyBuilder.h"
#include "core/bundle/AssetBundleManager.h"
#include "core/service/Cloud.h"
#include "core/service/ServiceSettings.h"
#include "data/global/BinChecker.h"
#include "data/global/CoreSeams.h"
#include "data/global/Global.h"
#include "data/save/BattleStep.h"
#include "data/save/SaveFile.h"
#include "data/save/SaveJson.h"
#include "data/save/WordForm.h"
#include "engine/backend/Desktop.h"
#include "engine/base/Files.h"
#include "engine/layout/Templates.h"
#include "engine/scene/Preferences.h"
#include "pack/bundle/Bundle.h"
#include "pilot/Staging.h"
#include "support/LateGame.h"
#include "support/StageTest.h"

namespace Ombrisel2 {
namespace {

using namespace testing;

/// Answers each request with what `reply` gives for it.
class ScriptedServer final : public HttpClient {
public:
    // The body is made when the request is sent, not when it is polled, so a `reply` swapped in
    // later affects later requests alone.
    std::unique_ptr<HttpExchange> Send(const HttpRequest& request) override {
        return std::make_unique<Answer>(reply(request));
    }

    std::function<std::string(const HttpRequest&)> reply = [](const HttpRequest&) { return ""; };

private:
    struct Answer final : HttpExchange {
        explicit Answer(std::string body) : body(std::move(body)) {}
        // The status is 200 whatever the body holds, so code under test can tell an error page
        // from a table by its text alone. The body is copied out, which lets a second poll see the
        // same answer.
        std::optional<HttpResponse> Poll() override { return HttpResponse{.status = 200, .body = body}; }
        float Progress() const override { return 1; }

        std::string body;
    };
};

/// Takes the row `id` out of a loaded table, and gives back what puts the whole table in again. The rows
/// themselves never move, so what points at them stays good.
template <class Row>
std::function<void()> RemoveRows(ParamLoader<Row>& table, std::predicate<const Row&> auto isRemoved) {
    // The full table is kept in a shared pointer because std::function needs a callable that can
    // be copied.
    auto whole = std::make_shared<ParamLoader<Row>>(std::move(table));
    // Moving from a table need not leave it empty, so it is reset before the kept rows are added.
    table = {};
    for (const Row& row : *whole) {
        if (!isRemoved(row)) table.Add(row);
    }
    // The returned function moves the full table out again, so it is good for one call, and
    // `table` must still exist by then.
    return [&table, whole] { table = std::move(*whole); };
}

template <class Row>
std::function<void()> RemoveRow(ParamLoader<Row>& table, int id) {
    return RemoveRows(table, [id](const Row& row) { return row.ID == id; });
}

/// Runs the data room on an empty stage, with the built resources behind any that a test supplies.
class GlobalTest : public Test {
protected:
    void Supply(const std::string& path, const std::string& text) {
        Files::WriteSafely(overlay.path / path, text);
    }
    void UseSettings(const std::string& xml) {
        Supply("Param/GlobalSetting.xml", "<GlobalSetting>" + xml + "</GlobalSetting>");
    }

    // Files and options have to be in place before this call, since the pilot is constructed from
    // `options` as they stand here.
    void Boot() {
        options.overlays.push_back(overlay.path);
        // Requests go to the scripted server and opened links are only noted in `opened`. The
        // server is shared with the fixture, so a test can still change its `reply` after booting.
        options.adapt = [this](Platform& platform) {
            platform.http = server;
            platform.openUrl = [this](const std::string& url) { opened.push_back(url); };
        };
        pilot.emplace(options);
        ConnectCoreToData();
        pilot->Step();
    }

    void BootAndLoad() {
        Boot();
        Global::CreateIfMissing();
        pilot->Await("the tables", Global::IsDoneLoad);
    }

    // The scene's name matters to the tests of saving: a pause or a quit in "Menu" writes the
    // save, while a pause in the scene the game boots into, or a quit in "Title", writes none. The
    // step after the request lets the scene change take place.
    void EnterMenu() {
        Engine::Get().AddScene("Menu", [](Node* root) { Instantiate("Tests/Stage", root); });
        Engine::Get().LoadScene("Menu");
        pilot->Step();
    }

    TemporaryFolder overlay;
    PilotOptions options = StageOptions();
    std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
    std::vector<std::string> opened;
    // Declared last so that it is destroyed first, while the folder, the server and the `opened`
    // list that its platform hooks use still exist.
    std::optional<Pilot> pilot;
};

TEST_F(GlobalTest, TheShippedBuildLoadsEveryTableAndBoardFromTheBundle) {
    // A loose file that holds no quest. If it were preferred to the bundle, there would be no
    // quests to walk through below.
    Supply("WebData/questmaster.csv", "not this one");
    BootAndLoad();
    EXPECT_TRUE(Settings().Release);
    EXPECT_EQ(Settings().hashKey.size(), 18u);
    EXPECT_TRUE(TextMaster::loadDone());
    ASSERT_GT(Masters().questMaster.Count(), 0);

    for (const QuestMaster& quest : Masters().questMaster) {
        const int board = quest.sugorokuMapId;
        // Boards are loaded one at a time on request, so the routines are started here and the
        // pilot then runs until the board is in.
        Global::instance()->StartRoutine(Masters().questMapMasterList.LoadMaster(board));
        Global::instance()->StartRoutine(Masters().sugorokuMasterList.LoadMaster(board));
        pilot->Await("a board", [board] { return Masters().sugorokuMasterList.IsLoaded(board); });
        EXPECT_TRUE(QuestMapMaster::OfBoard(board).FindStart(1)) << board;
    }
    // Each also accepts an empty list: errors are allowed here, but none of another kind.
    EXPECT_THAT(pilot->Errors(), Each(HasSubstr("Cannot open assetbundle")));
}

TEST_F(GlobalTest, APackagedTableIsThereAtOnceAndAMissingOneReportsFalse) {
    UseSettings("<UseOffline>true</UseOffline>");
    Supply("WebData/ranks.csv", "2,10,0\n");
    Boot();
    Global::CreateIfMissing();
    ParamLoader<RankupMaster> table;
    std::vector<bool> reports;
    // No step runs between the loads and the check, so both callbacks must have been called inside
    // Load. The second load fails and leaves the row of the first in the table, hence the count of
    // 1.
    for (const char* name : {"ranks", "absent"}) table.Load(name, [&](bool ok) { reports.push_back(ok); });
    EXPECT_THAT(reports, ElementsAre(true, false));
    EXPECT_EQ(table.Count(), 1);
    EXPECT_THAT(pilot->Errors(), ElementsAre("Not found absent"));
}

TEST_F(GlobalTest, ADevelopmentBuildDownloadsTablesAndRefusesErrorPages) {
    UseSettings("<masterAlwaysDownload>true</masterAlwaysDownload><masterUrl>http://dev/</masterUrl>");
    // The last reply stands for an error page that arrives with status 200 and has commas like a
    // row. It must not be taken for data, which is why bgmMaster ends with no rows while
    // rankupMaster gets its 10.
    server->reply = [](const HttpRequest& request) {
        const std::string folder = Settings().masterUrl + "work/";
        if (request.url.starts_with(folder + "rankupmaster")) return "2,10,0\n";
        if (request.url.starts_with(folder + "textmaster")) return "1,一,one\n";
        return "1,Error: gone,0,0,x\n";
    };
    Boot();
    bundleSettings->packaged = true;
    Global::CreateIfMissing();
    pilot->Await("the tables", Global::IsDoneLoad);
    EXPECT_EQ(Masters().rankupMaster.Get(2).nextExp, 10);
    EXPECT_EQ(Masters().bgmMaster.Count(), 0);

    // An empty download must not wipe the texts already held. The reload for Japanese is pending
    // at first and then ends, yet text 1 is still the "one" of the earlier load.
    server->reply = [](const HttpRequest&) { return ""; };
    TextMaster::Load(Define::Language::Japanese);
    EXPECT_FALSE(TextMaster::loadDone());
    pilot->Await("the texts", TextMaster::loadDone);
    EXPECT_EQ(TextMaster::GetText(1), "one");
}

TEST_F(GlobalTest, ABundledTableWithABadChecksumIsFatal) {
    const std::filesystem::path table = overlay.path / "rankupmaster";
    // The bundle has to lie in the overlay before Boot. Its one table is a single row in encoded
    // form with "5-" behind it, which does not pass the checksum.
    Files::WriteSafely(table, WordForm::IntArrayToStr(WordForm::C("2,10,0\n", 1)) + "5-");
    Pack::PackBundle({overlay.path / "Qelvarat/Android/master", table});
    Boot();
    // Capturing starts before Global is created, because the message is printed during the load
    // that this sets off.
    testing::internal::CaptureStderr();
    Global::CreateIfMissing();
    // The wait is for the quit and not for the tables, since the bad table ends the game during
    // its loading. The table must then be empty and the exit status other than 0.
    EXPECT_TRUE(pilot->Await("the quit", [&] { return pilot->HasQuit(); }));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("rankupmaster"));
    EXPECT_NE(Engine::Get().ExitStatus(), 0);
    EXPECT_EQ(Masters().rankupMaster.Count(), 0);
}

TEST_F(GlobalTest, ThePilotsTablesGoBeforeTheBuiltOnes) {
    Supply("tables/rankupmaster.csv", "2,12345,0\n");
    options.tables = overlay.path / "tables";
    BootAndLoad();
    // ElementsAre with one matcher asks for exactly one row, so the pilot's table replaces the
    // built one and is not merged with it.
    EXPECT_THAT(Masters().rankupMaster.GetAll(), ElementsAre(Field(&RankupMaster::nextExp, 12345)));
}

TEST_F(GlobalTest, TextsFollowThePreferenceAndLinksTheSystem) {
    options.language = SystemLanguage::Japanese;
    BootAndLoad();
    EXPECT_EQ(Settings().language, Define::Language::Japanese);
    // 99 is no stored language, so the system's Japanese is used instead; 3 is one and wins over
    // the system.
    for (const auto [stored, language] :
         {std::pair{99, Define::Language::Japanese}, {3, Define::Language::zh_tw}}) {
        Preferences::SetInt(GlobalSetting::languagePreference, stored);
        Settings().SetLanguage();
        EXPECT_EQ(Settings().language, language);
    }
    // The game's language is zh_tw by now, yet the terms open in their "ja" page: links go by the
    // system's language. The survey opens nothing, so the list holds a single address.
    Define::OpenURL(Define::URLType::Survey);
    Define::OpenURL(Define::URLType::TermsOfService);
    EXPECT_THAT(opened, ElementsAre(AllOf(StartsWith("file:///"), EndsWith("terms-ja.html"))));
}

TEST_F(GlobalTest, AShippedPageIsReadForItsWordsAndAnAddressElsewhereIsOpened) {
    UseSettings(
        "<URLus><PrivacyPolicy>Pages/page.html</PrivacyPolicy>"
        "<Contact>https://example.org/contact</Contact></URLus>");
    // The page covers the cases of the text reader: the title and the pre block are left out, a
    // line break inside a paragraph becomes a space, inline tags vanish, entities are decoded, and
    // blocks are parted by an empty line.
    Supply("Pages/page.html",
           "<!DOCTYPE html>\n<title>Not shown</title>\n<h1>Our page</h1>\n<p>Fish &amp; chips,\nand "
           "<b>peas</b>.</p>\n<pre>Not shown</pre>\n<p class=\"last\">Two &lt; three.</p>\n");
    BootAndLoad();
    using Define::URLType;
    EXPECT_EQ(Define::PageText(URLType::PrivacyPolicy),
              "Our page\n\nFish & chips, and peas.\n\nTwo < three.");
    // An address on the web has no words to show in the game, and neither has a link that these
    // settings do not give, so both yield nullopt. The first is opened in the browser instead.
    EXPECT_EQ(Define::PageText(URLType::Contact), std::nullopt);
    EXPECT_EQ(Define::PageText(URLType::Review), std::nullopt);
    Define::OpenURL(URLType::Contact);
    EXPECT_THAT(opened, ElementsAre("https://example.org/contact"));
}

TEST_F(GlobalTest, TheFirstRootOutlivesScenesAndSavesOnPauseAndQuit) {
    BootAndLoad();
    const Global* first = Global::instance();
    // A second Global must give way to the first. The handle turns false once its component is
    // destroyed, which takes the step below.
    const Handle<Global> second = Engine::Get().SceneRoot()->AddChild()->AddComponent<Global>();
    pilot->Pause();
    pilot->Step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(SaveData::IsFileExists());

    EnterMenu();
    EXPECT_EQ(Global::instance(), first);
    pilot->Pause();
    // Removing succeeds only if the file was there, so this line proves that the pause saved and
    // also clears the way to see the save made on quitting.
    EXPECT_TRUE(std::filesystem::remove(SaveData::filePath()));
    pilot->Quit();
    EXPECT_TRUE(SaveData::IsFileExists());
}

TEST_F(GlobalTest, AQuitEndsWithAFailingStatusWhenTheLastSaveTriedFailed) {
    enum class Folder { Writable, Broken };
    using enum Folder;
    struct Case {
        const char* what;
        Folder onPause;
        Folder onQuit;
        bool quitInMenu;
        int status;
    };
    // The status follows the last save that was tried, not the state of the folder at the end. In
    // the fourth case the pause fails and the folder is then mended, but the quit from "Title"
    // tries no save, so the failure stands. In the fifth the pause succeeds and the folder breaks
    // afterwards, so the status stays 0.
    const Case cases[] = {
        {"both saves written", Writable, Writable, true, 0},
        {"the save on quitting fails", Writable, Broken, true, Global::unsavedExitStatus},
        {"a failed save, then one written on quitting", Broken, Writable, true, 0},
        {"a failed save, and none tried on quitting", Broken, Writable, false, Global::unsavedExitStatus},
        {"a save written, then a broken folder and none tried", Writable, Broken, false, 0},
    };
    // Whatever stands at the home path goes first, so that a case does not inherit the folder, the
    // blocking file or the save of the case before.
    const auto make = [](const std::filesystem::path& home, Folder folder) {
        std::filesystem::remove_all(home);
        // Root writes through a read-only bit, but not through a file that stands where the folder should.
        if (folder == Broken) Files::WriteSafely(home, "not a folder");
    };
    BootAndLoad();
    for (const Case& test : cases) {
        // A cold start, which remembers no save of the run before.
        pilot->Restart();
        Global::CreateIfMissing();
        pilot->Await("the tables", Global::IsDoneLoad);
        // An empty scene besides the menu, in which a quit does not try to save.
        Engine::Get().AddScene("Title", [](Node*) {});
        EnterMenu();
        testing::internal::CaptureStderr();
        make(pilot->Home(), test.onPause);
        pilot->Pause();
        if (!test.quitInMenu) {
            Engine::Get().LoadScene("Title");
            pilot->Step();
        }
        make(pilot->Home(), test.onQuit);
        pilot->Quit();
        // Ends the capture, since only one can be open at a time and the next case begins its own.
        // What the failed saves print is of no interest here.
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(pilot->GameExitStatus(), test.status) << test.what;
    }
}

TEST_F(GlobalTest, ADamagedSaveShowsTheNoticeAndStaysByteForByte) {
    BootAndLoad();
    EnterMenu();
    std::string damaged = SaveFile::Encode(LiveSave());
    // Flips one bit and keeps the length, so the damage has to be found from the content. Byte 20
    // lies inside the encoded save.
    damaged[20] ^= 1;
    Files::WriteSafely(SaveData::filePath(), damaged);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveData::Load());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                AllOf(HasSubstr(SaveData::filePath().string()), HasSubstr("move it away")));
    pilot->Step(20);
    EXPECT_THAT(Sight::Take().texts, testing::Contains("Illegal data."));
    // With a damaged file on disk, neither the pause nor a direct Save may write over it, or the
    // player would lose what could still be rescued.
    pilot->Pause();
    EXPECT_FALSE(SaveData::Save(true));
    EXPECT_FALSE(pilot->HasQuit());
    // The game is still running after the first 20 steps, which show the notice, and must have
    // quit by the end of these 15.
    pilot->Step(15);
    EXPECT_TRUE(pilot->HasQuit());
    EXPECT_EQ(Engine::Get().ExitStatus(), BinChecker::exitStatus);
    EXPECT_EQ(Files::Read(SaveData::filePath()), damaged);
}

TEST_F(GlobalTest, ARunThatTheTablesNoLongerFitEndsBeforeTheBoardHasLoaded) {
    // Quest 1's board as an update may leave it: its start has lost its row.
    const std::string rows = Files::Read(Desktop::ResourceFolder() / "WebData/Quest0001.csv").value();
    std::string withoutStart;
    std::istringstream lines(rows);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(",A,") == std::string::npos) withoutStart += line + '\n';
    }
    // Guards the filter above: if no row held ",A,", nothing would be dropped and the test would
    // run on an intact board.
    ASSERT_LT(withoutStart.size(), rows.size());
    Supply("tables/Quest0001.csv", withoutStart);
    options.tables = overlay.path / "tables";
    BootAndLoad();
    Global::instance()->InitializeDefault();
    ASSERT_EQ(Masters().questMaster.Get(1).sugorokuMapId, 1);

    // Sends a run through a real save and load. The live run is cleared in between, so what comes
    // back can only stem from the bytes. Adopting must succeed even where the run in it is ended.
    const auto afterLoad = [](const SugorokuData& saved) {
        LiveSave().sugorokuData = saved;
        const std::string savedGame = saveAccess->toBytes();
        LiveSave().sugorokuData = {};
        EXPECT_TRUE(saveAccess->adopt(savedGame));
        return LiveSave().sugorokuData;
    };
    // No board reaches the corner of its map.
    SugorokuData run{.isPlay = true, .questId = 1, .chapterId = 1, .questLevel = 1, .party = {1}};
    EXPECT_THAT(afterLoad(run), AllOf(Field(&SugorokuData::isPlay, false), Field(&SugorokuData::questId, 1)));
    // The same corner is accepted while the run is starting up: its position is not held against
    // it at that stage.
    run.isStartup = true;
    EXPECT_TRUE(afterLoad(run).isPlay);

    // The start is still marked on the map although its row is gone from the board's table, so its
    // cell can be found and used as a place that no longer fits.
    const QuestMapMaster& grid = QuestMapMaster::OfBoard(1);
    const MapCell start = grid.FindStart(1).value();
    // The first cell other than the start whose every panel is open ground, or is scenery.
    const auto firstCell = [&](bool open) {
        const auto leader = Masters().characterMaster.Get(1).ability;
        for (int index = 0; index < std::ssize(grid.mapInfo); ++index) {
            const QuestMapMaster::MapInfo& info = grid.mapInfo[index];
            const SugorokuMaster* row =
                info.IsNone() ? nullptr
                              : General::FindRowOfCell(Masters().sugorokuMasterList.Get(1), info, 1);
            const auto isOpen = [&](int panel) {
                return Masters().sugorokuPanelMaster.Get(panel).CanBeEntered(leader) == open;
            };
            if (row && info.StageData(1) != QuestMapMaster::MapStart &&
                std::ranges::all_of(row->panelType, isOpen))
                return QuestMapMaster::CellOf(index);
        }
        // Throwing makes the test fail if the board has no such cell, where a default cell would
        // quietly test the wrong thing.
        throw std::logic_error("no such cell");
    };
    run.isStartup = false;
    // The start has lost its row and scenery cannot be stood on, so both end the run. Open ground
    // keeps it.
    for (const auto [cell, stays] :
         {std::pair(start, false), {firstCell(true), true}, {firstCell(false), false}}) {
        run.sugorokuPosX = cell.x;
        run.sugorokuPosY = cell.y;
        const SugorokuData loaded = afterLoad(run);
        EXPECT_EQ(loaded.isPlay, stays) << cell.x << "," << cell.y;
        // Ending a run clears its isPlay and leaves the position as it was saved.
        EXPECT_EQ(loaded.sugorokuPosX, cell.x);
    }
}

TEST_F(GlobalTest, ASaveLosesOnlyWhatNamesARowThatIsGoneAndTheLeastWithIt) {
    BootAndLoad();
    Global::instance()->InitializeDefault();
    SaveData& live = LiveSave();
    Staging::MakeRich(live);
    // The newest unlocked chapter is 9, so taking out that chapter's row also touches the player's
    // progress and not just the run.
    live.playerData.SetUnlockChapter(9);
    SugorokuData& run = live.sugorokuData;
    run = {.isPlay = true,
           .isBattle = true,
           .isStartup = true,
           .questId = 1,
           .chapterId = 1,
           .questLevel = 1,
           .party = {1}};
    constexpr int foe = 101, otherFoe = 102;
    BattleData& battle = live.battleData;
    battle.characterId = 1;
    battle.currentPanelID = 2;
    battle.panelObject.Add(2, 1);
    battle.panelObject.Add(3, 2);
    battle.gotItems = {1, 2};
    battle.enemyCharacterData = BuildEnemy({foe, 3});
    // The foe's first figure is also put into a second troop of character 2 below, so that
    // removing one figure row has to reach the troops of both sides.
    const int foesFigure = battle.enemyCharacterData->troopData.troopData.front().figureId;
    const int foesCharacter = battle.enemyCharacterData->characterId;
    TroopFigureData& entry = live.characterDataList.GetCharacterData(1)->troopData.troopData.front();
    // The piece is both in the list of held equipment and on character 1's first figure, so its
    // loss shows in two places.
    const int piece = live.equipDataList.equipDataList.front().EquipId();
    entry.equipId = piece;
    const int carrier = entry.figureId;
    live.characterDataList.GetCharacterData(2)->troopData2.troopData.push_back(TroopFigureData(foesFigure));
    {
        const Log::Capture log(Log::Level::Warning);
        // The staged save must pass with all tables whole and without a warning. Otherwise a drop
        // found later could not be put down to the row that its case removes. `base` is taken
        // after this, so it already has the form that a load leaves.
        ASSERT_EQ(SaveFile::Adopt(SaveFile::Encode(live)), SaveFile::Verdict::Good);
        ASSERT_THAT(log.lines, IsEmpty());
    }
    const SaveData base = live;

    const auto ends = [](SaveData& save) { save.sugorokuData.isPlay = save.sugorokuData.isBattle = false; };
    const auto eraseFigure = [](TroopData& troop, int figureId) {
        std::erase_if(troop.troopData,
                      [&](const TroopFigureData& held) { return held.figureId == figureId; });
    };
    using Change = std::function<void(SaveData&)>;
    // A battle over and at its result, as a save taken on its result pop-up holds it.
    const auto settled = [](SugorokuData::BattleResult result) -> Change {
        // What follows depends on the result. A draw or a loss on the board is fought again and
        // needs its foe, so losing the foe ends the run; a win only has to be settled, so the run
        // goes on without it.
        return [result](SaveData& save) {
            save.sugorokuData.isBattle = false;
            save.sugorokuData.eventStep = BattleStep::Result;
            save.sugorokuData.battleResult = result;
        };
    };
    const Change foeDroppedAndRunEnded = [&](SaveData& save) {
        save.battleData.enemyCharacterData.reset();
        ends(save);
    };
    struct Case {
        const char* what;
        // Takes the rows out and returns the function that puts them back.
        std::function<std::function<void()>()> remove;
        // Further staging on top of `base`. It may be empty, unlike `after`, which is called
        // without a check.
        Change before;
        Change after;
        /// A line that must be among those told, if any.
        std::string told = {};
    };
    const int scene = GlobalData::Get().cutSceneMaster.begin()->mainId;
    const Case cases[] = {
        {"the chapter of a run that lists its quest no longer",
         [] { return RemoveRow(GlobalData::Get().chapterMaster, 9); },
         [](SaveData& save) { save.sugorokuData.questId = 801, save.sugorokuData.chapterId = 9; },
         [](SaveData& save) {
             // The run moves to a chapter that lists its quest: 8 for quest 801 here, and 1 for
             // quest 1 in the next case. The player's newest chapter drops from 9 to 8 in both,
             // and the run goes on.
             save.sugorokuData.chapterId = 8;
             save.playerData.FallBackToChapter(8);
         }},
        {"the chapter of a run whose quest is listed by another",
         [] { return RemoveRow(GlobalData::Get().chapterMaster, 9); },
         [](SaveData& save) { save.sugorokuData.chapterId = 9; },
         [](SaveData& save) {
             save.sugorokuData.chapterId = 1;
             save.playerData.FallBackToChapter(8);
         }},
        {"a cut-scene foe after its fight", [] { return RemoveRow(GlobalData::Get().enemyMaster, otherFoe); },
         [](SaveData& save) { save.sugorokuData.cutSceneBattleEnemyId = otherFoe; },
         [](SaveData& save) { save.sugorokuData.cutSceneBattleEnemyId = 0; }},
        {"a cut-scene foe still to be fought",
         [] { return RemoveRow(GlobalData::Get().enemyMaster, otherFoe); },
         [](SaveData& save) {
             // Unlike in the case before, the battle is still ahead, so there is nobody left to
             // fight and the run has to end too.
             SugorokuData& pending = save.sugorokuData;
             pending.cutSceneBattleEnemyId = otherFoe;
             pending.cutSceneCommand = SugorokuData::CutSceneCommand::Battle;
             pending.eventStep = BattleStep::SetUp;
             pending.isBattle = false;
         },
         [&](SaveData& save) {
             save.sugorokuData.cutSceneBattleEnemyId = 0;
             ends(save);
         }},
        {"the scene that goes on after a cut-scene battle",
         [=] {
             // A scene spans rows that share a mainId, so they are taken out by that and not by
             // ID. The save itself stays as it was, which leaves the told line as the sign that
             // the loss was noticed.
             return RemoveRows(GlobalData::Get().cutSceneMaster,
                               [=](const CutSceneMaster& row) { return row.mainId == scene; });
         },
         [=](SaveData& save) {
             SugorokuData& pending = save.sugorokuData;
             pending.cutSceneId = scene;
             pending.cutSceneCommand = SugorokuData::CutSceneCommand::Battle;
             pending.isBattle = false;
         },
         [](SaveData&) {},
         fmt::format("the cut scene {} of the saved run is gone, so what is left of it after its battle is "
                     "skipped",
                     scene)},
        {"the foe of a cut-scene battle that is won and being settled",
         [] { return RemoveRow(GlobalData::Get().enemyMaster, foe); },
         [](SaveData& save) {
             SugorokuData& won = save.sugorokuData;
             won.cutSceneBattleEnemyId = foe;
             won.cutSceneCommand = SugorokuData::CutSceneCommand::Battle;
             won.eventStep = BattleStep::Result;
             won.battleResult = SugorokuData::BattleResult::Win;
             won.isBattle = false;
         },
         [](SaveData& save) {
             // The fight is won already, so both mentions of the foe go and the run may continue
             // to its settlement.
             save.sugorokuData.cutSceneBattleEnemyId = 0;
             save.battleData.enemyCharacterData.reset();
         }},
        {"the foe of a battle under way",
         [] { return RemoveRow(GlobalData::Get().enemyMaster, foe); },
         {},
         foeDroppedAndRunEnded},
        {"the foe of a battle drawn, which is fought again",
         [] { return RemoveRow(GlobalData::Get().enemyMaster, foe); },
         settled(SugorokuData::BattleResult::Draw), foeDroppedAndRunEnded},
        {"the foe of a board battle lost, which is fought again",
         [] { return RemoveRow(GlobalData::Get().enemyMaster, foe); },
         settled(SugorokuData::BattleResult::Lose), foeDroppedAndRunEnded},
        {"the foe of a board battle won and being settled",
         [] { return RemoveRow(GlobalData::Get().enemyMaster, foe); },
         settled(SugorokuData::BattleResult::Win),
         [](SaveData& save) { save.battleData.enemyCharacterData.reset(); },
         fmt::format(
             "the saved battle's foe, enemy {} as character {}, is gone, so it is dropped, and its win "
             "gives its gold and items but no experience",
             foe, foesCharacter)},
        {"the foe of a battle settled", [] { return RemoveRow(GlobalData::Get().enemyMaster, foe); },
         [](SaveData& save) { save.sugorokuData.isBattle = false; },
         [](SaveData& save) { save.battleData.enemyCharacterData.reset(); }},
        {"an object of a battle under way",
         [] { return RemoveRow(GlobalData::Get().battleObjectMaster, 2); },
         {},
         [](SaveData& save) {
             // Object 2 belongs to the first of the two entries staged above; the second must
             // survive.
             save.battleData.panelObject.list.erase(save.battleData.panelObject.list.begin());
         }},
        {"the field theme of a battle under way",
         [] { return RemoveRow(GlobalData::Get().panelThemeMaster, 2); },
         {},
         [](SaveData& save) { save.battleData.currentPanelID = 1; }},
        {"an item held and won",
         [] { return RemoveRow(GlobalData::Get().itemMaster, 1); },
         {},
         [](SaveData& save) {
             save.itemDataList.itemDataList.erase(
                 std::ranges::find(save.itemDataList.itemDataList, 1, &ItemData::ItemId));
             // Item 1 goes from the stock and from the winnings of the battle, and item 2 stays in
             // both.
             save.battleData.gotItems = {2};
         }},
        {"a piece held and carried",
         [=] { return RemoveRow(GlobalData::Get().equipMaster, piece); },
         {},
         [](SaveData& save) {
             save.equipDataList.equipDataList.pop_front();
             save.characterDataList.GetCharacterData(1)->troopData.troopData.front().equipId = 0;
         },
         fmt::format(
             "character 1's troop 1, in place 1 (figure {}), no longer carries the piece {}, which is "
             "gone",
             carrier, piece)},
        {"the chapter of a run that is over", [] { return RemoveRow(GlobalData::Get().chapterMaster, 9); },
         [](SaveData& save) {
             // A finished run still has its chapter repaired, from 9 to 1, but the log speaks of
             // the newest chapter alone.
             save.sugorokuData.isPlay = save.sugorokuData.isBattle = false;
             save.sugorokuData.chapterId = 9;
         },
         [](SaveData& save) {
             save.sugorokuData.chapterId = 1;
             save.playerData.FallBackToChapter(8);
         },
         "the newest chapter, 9, is gone, so it is 8"},
        {"a figure unlocked and in troops of both sides",
         [=] { return RemoveRow(GlobalData::Get().figureMaster, foesFigure); },
         {},
         [&](SaveData& save) {
             std::erase_if(save.unlockFigureData.unlockFigures, [&](const UnlockFigureLevelData& figure) {
                 return figure.figureId == foesFigure;
             });
             // The figure is looked for in each of a character's troops, not just the first,
             // because character 2 holds it in the second.
             for (CharacterData& character : save.characterDataList.characterData) {
                 for (int index = 0; index < Define::maxTroopCount; ++index)
                     eraseFigure(*character.GetTroop(index), foesFigure);
             }
             eraseFigure(save.battleData.enemyCharacterData->troopData, foesFigure);
         }},
    };
    for (const Case& test : cases) {
        live = base;
        if (test.before) test.before(live);
        SaveData expected = live;
        // The bytes and the expected save are made while the tables are whole; the row goes out
        // only afterwards, as if an update had removed it between two starts.
        const std::string bytes = SaveFile::Encode(live);
        test.after(expected);
        // Adopting refreshes the hash after its drops, so the expected save needs the same to
        // compare equal.
        expected.UpdateHash();

        // From here to restore() the row is missing for the whole process. The checks in between
        // are EXPECTs because a failed ASSERT would return and skip putting it back.
        const std::function<void()> restore = test.remove();
        const Log::Capture log(Log::Level::Warning);
        // Emptied so that a value left from the staging cannot pass for one that was loaded.
        live = {};
        testing::internal::CaptureStderr();
        EXPECT_EQ(SaveFile::Adopt(bytes, "the save S"), SaveFile::Verdict::Good) << test.what;
        EXPECT_FALSE(log.lines.empty()) << test.what;
        // Each drop is told where the log is off, and once where it is on.
        std::string told;
        for (const std::string& line : log.lines)
            told += fmt::format("{}: the save S: {}\n", program_invocation_short_name, line);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), told) << test.what;
        if (!test.told.empty()) EXPECT_THAT(log.lines, testing::Contains(test.told)) << test.what;
        // The chapter of a run that is over is no longer the player's to see.
        if (!live.sugorokuData.isPlay) EXPECT_THAT(told, Not(HasSubstr("of the saved run"))) << test.what;
        // Comparing the whole save as JSON also shows that nothing beyond the expected loss was
        // changed.
        EXPECT_EQ(SaveJson::Write(live), SaveJson::Write(expected)) << test.what;
        // Its hash is refreshed, or the next start would take it for an edited one.
        EXPECT_EQ(SaveFile::Check(SaveFile::Encode(live)), SaveFile::Verdict::Good) << test.what;
        restore();
    }
    EXPECT_THAT(pilot->Errors(), IsEmpty());
}

TEST_F(GlobalTest, ATransferKeepsItsCodeOutOfTheLogAndRefusesABrokenSave) {
    Boot();
    TestData data;
    PlayToLateGame(data, 1, 1);
    SaveData::Save(true);
    // The file as it is before any transfer, against which the downloads below are measured.
    const std::optional<std::string> stored = Files::Read(SaveData::filePath());
    Cloud& cloud = *Engine::Get().SceneRoot()->AddComponent<Cloud>();
    const Log::Capture log;

    std::optional<std::string> shown;
    server->reply = [](const HttpRequest&) { return "Key=ZZ99ZZ99"; };
    SaveData::QmSaveCloud(cloud, [&](bool, const std::string& code) { shown = code; });
    pilot->Await("the upload", [&] { return shown.has_value(); });
    // The player is shown the code in full-width characters, while the save keeps the plain form
    // that the server sent. The log check below looks for that plain form.
    EXPECT_EQ(shown, "ＺＺ９９ＺＺ９９");
    EXPECT_EQ(data.saveData.optionData.prevSave, "ZZ99ZZ99");
    EXPECT_FALSE(log.Contains("ZZ99ZZ99"));

    // A run under way is at a level from 1 up.
    for (const int level : {0, 1}) {
        // Level 0 comes first: that download is refused and must leave the file equal to `stored`.
        // Level 1 is accepted and replaces the file, so the comparison turns false.
        data.saveData.sugorokuData.questLevel = level;
        // The save is encoded when the request arrives, so the reply carries the level set for
        // this pass.
        server->reply = [](const HttpRequest&) { return SaveFile::Encode(LiveSave()); };
        std::optional<bool> loaded;
        SaveData::QmLoadCloud(cloud, "ZZ99ZZ99", [&](bool ok) { loaded = ok; });
        pilot->Await("the download", [&] { return loaded.has_value(); });
        EXPECT_EQ(loaded, level == 1);
        EXPECT_EQ(Files::Read(SaveData::filePath()) == stored, level != 1);
    }
}

}  // namespace

}  // namespace Ombrisel2
