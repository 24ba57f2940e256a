/*
 * Plays the game through PlayCampaign, which drives a Pilot and gives back a JSON report, and
 * checks how far it came. The fixture's tests play the shipped resources, with or without
 * restarts, and look at the report or the live save. The others lay one damaged file over the
 * resources through an overlay folder, or a damaged save into the home folder, and expect the game
 * to end itself with nothing cleared. Where they read stderr, the capture has to begin before the
 * Pilot is made.
 */
#include "data/global/BinChecker.h"
#include "engine/backend/Desktop.h"
#include "engine/base/Files.h"
#include "pilot/TemporaryFolder.h"
#include "pilot/campaign/Campaign.h"
#include "support/GameTest.h"
#include "support/Sanitized.h"

namespace Ombrisel2 {
namespace {

using CampaignTest = GameTest;

constexpr int firstQuest = 1;
constexpr int lastQuestOfChapter1 = 2;
// The most that the lazy player may clear, whichever battles the seed deals it.
constexpr int mainQuestsOfChapter1 = 2;

TEST_F(CampaignTest, TheFirstQuestIsStillClearedAfterQuitting) {
    PlayCampaign(pilot, {.until = firstQuest});
    // The checks below then see what was read back from the file, not what was left in memory.
    pilot.Restart();
    Staging::PassTerms(pilot);

    EXPECT_TRUE(LiveSave().questInfoList.IsClear(firstQuest));
    EXPECT_TRUE(LiveSave().unlockFigureData.IsUnlock(Masters().questMaster.Get(firstQuest).rewardId));
    EXPECT_EQ(LiveSave().playerData.Crown(), 1);
}

TEST_F(CampaignTest, TheFirstChapterSurvivesRestarts) {
    // A larger number restarts less often, which keeps the slow sanitized build within reach. The
    // count of restarts is checked below, so a run that was hardly interrupted does not pass.
    const Json report =
        PlayCampaign(pilot, {.until = lastQuestOfChapter1, .restartEvery = isSanitized ? 4000 : 700});

    EXPECT_GE(report["cleared"], 2);
    EXPECT_GE(report["restarts"], 5);
}

TEST_F(CampaignTest, EveryQuestCanBeCleared) {
    if (isSanitized) GTEST_SKIP() << "Too long under the sanitizers";
    const Json report = PlayCampaign(pilot, {});

    // The number is exact, so it has to change along with the number of quests that a whole
    // campaign clears.
    EXPECT_EQ(report["cleared"], 53) << report;
}

TEST_F(CampaignTest, ALazyPlayerIsStuckInTheFirstChapter) {
    // A diligent player clears the first two quests in about a fifth of these frames. How far a lazy one gets
    // depends on which battles the seed deals it: on some it beats the first boss, and then stalls at a side
    // quest.
    const Json report = PlayCampaign(pilot, {.lazy = true, .mostFrames = 300'000});

    // Stops here if the player was not stuck, as the next lines read inside this entry.
    ASSERT_TRUE(report.contains("stuck")) << report;
    EXPECT_EQ(report["stuck"]["reason"], "frames");
    EXPECT_EQ(report["stuck"]["chapter"], 1) << report;
    EXPECT_LE(report["cleared"], mainQuestsOfChapter1) << report;
    // Being stuck must come from playing badly, not from something that the game reported as an
    // error.
    EXPECT_TRUE(pilot.Errors().empty()) << report;
}

TEST(CampaignOfAGameThatEndsItself, StopsWithNothingClearedAndTheGamesStatus) {
    // The game ends at start for a save that it cannot read, and before it loads anything for a layout.
    for (const bool damagedSave : {true, false}) {
        SCOPED_TRACE(damagedSave ? "a damaged save" : "a damaged layout");
        // Declared before the pilot and so destroyed after it: the folders outlast the game that
        // reads them.
        const TemporaryFolder home, overlay;
        PilotOptions options{.home = home.path};
        if (damagedSave) {
            Files::WriteSafely(home.path / "savedata.dat", "damaged");
        } else {
            const std::string whole = Files::Read(Desktop::ResourceFolder() / "Ui/Button.xml").value();
            // Half of the file leaves its elements unclosed, so it cannot be parsed.
            Files::WriteSafely(overlay.path / "Ui/Button.xml", whole.substr(0, whole.size() / 2));
            options.overlays = {overlay.path};
        }
        Pilot pilot(options);
        const Json report = PlayCampaign(pilot, {});
        EXPECT_EQ(report["cleared"], 0);
        if (damagedSave) EXPECT_EQ(pilot.GameExitStatus(), BinChecker::exitStatus);
    }
}

TEST(CampaignOfAGameThatEndsItself, ALayoutWithoutAPartThatTheCodeNeedsEndsItNamingTheFile) {
    // Each edit parses and builds; what it takes away is only found where the code goes to use it, at the
    // start of a scene, on the map or in the first battle.
    struct Edit {
        // The first `cut` in the file at `path` becomes `put`, and `named` must then turn up in
        // stderr. The file named can be another than the one edited: without its part,
        // Ui/MapPlace.xml is told as WorldMapButton.xml, the layout that uses it.
        std::string path, cut, put, named;
    };
    const Edit edits[] = {
        {"Ui/Camera.xml", "<JobManager/>", "",
         "Scenes/Title.xml or a layout that it opens cannot be used: nothing in the scene has a "
         "<JobManager>"},
        {"Scenes/Menu.xml", "<MenuLayers/>", "",
         "Scenes/Menu.xml or a layout that it opens cannot be used: nothing in the scene has a <MenuLayers>"},
        {"Scenes/Menu.xml", "<MenuRoot playerInfoPrefab=\"Prefabs/TopBar\" naviPrefab=\"Prefabs/NaviBar\"/>",
         "", "Scenes/Menu.xml cannot be used: nothing in the scene has a <MenuRoot>"},
        {"Prefabs/NaviBar.xml", "<NaviJob/>", "",
         "Prefabs/NaviBar.xml cannot be used: line 1: 'NaviBar' has no <NaviJob> on it or below it"},
        // Each made by the flow that then drives it, which names the layout that it made.
        {"Prefabs/Menu/WorldMap.xml", "<WorldMapJob/>", "",
         "Prefabs/Menu/WorldMap.xml cannot be used: line 1: 'WorldMap' has no <WorldMapJob> on it or below "
         "it"},
        {"Prefabs/Menu/QuestDetail.xml", "<QuestDetailJob/>", "",
         "Prefabs/Menu/QuestDetail.xml cannot be used: line 1: 'QuestDetail' has no <QuestDetailJob> on it "
         "or "
         "below it"},
        {"Prefabs/Menu/CharaSelect.xml",
         "<CharacterSelectJob enableUseButtonColor=\"white\" disableUseButtonColor=\"#9a96a0b0\"/>", "",
         "Prefabs/Menu/CharaSelect.xml cannot be used: line 1: 'CharaSelect' has no <CharacterSelectJob> on "
         "it "
         "or below it"},
        {"Prefabs/Sugoroku/DirectionSelect.xml",
         "<DirectionSelectJob sealedColor=\"#808080\" hiddenAlpha=\"0.5\"/>", "",
         "Prefabs/Sugoroku/DirectionSelect.xml cannot be used: line 2: 'DirectionSelect' has no "
         "<DirectionSelectJob> on it or below it"},
        {"Ui/MapPlace.xml", "<ChapterMapButtonJob platePadding=\"12 6\"/>", "",
         "WorldMapButton.xml cannot be used: line 1: 'WorldMapButton' has no <ChapterMapButtonJob>"},
        {"Ui/Carousel.xml", "<ScrollView centerOnChild=\"true\"/>", "",
         "Ui/Carousel.xml cannot be used: line 6: <Carousel> needs a <ScrollView>"},
        {"Ui/Carousel.xml", "<Grid cellWidth=\"${cellWidth}\"/>", "<Grid/>",
         "Ui/Carousel.xml cannot be used: line 8: 'content' has no cellWidth above 0"},
        {"Scenes/Battle.xml", "<BattleLayers/>", "",
         "Scenes/Battle.xml or a layout that it opens cannot be used: nothing in the scene has a "
         "<BattleLayers>"},
        {"Prefabs/Battle/Status.xml", "\"attackEstimation\"", "\"attack\"",
         "Status.xml cannot be used: line 55: 'estimationGrid' has no "},
        // Both made after the first battle, and waited for until they close.
        {"Prefabs/Menu/PopUpBattleResult.xml", "<PopUpBattleResultJob rewardSlots=\"6\"/>", "",
         "PopUpBattleResult.xml cannot be used: line 1: 'PopUpBattleResult' has no <PopUpBattleResultJob>"},
        {"Prefabs/Menu/PopupRankUp.xml", "<PopUpRankUpJob/>", "",
         "Scenes/Menu.xml or a layout that it opens cannot be used: nothing in the scene has a "
         "<PopUpRankUpJob>"},
    };
    for (const auto& [path, cut, put, named] : edits) {
        SCOPED_TRACE(path + " without " + cut);
        const TemporaryFolder overlay;
        std::string layout = Files::Read(Desktop::ResourceFolder() / path).value();
        const size_t at = layout.find(cut);
        // An edit whose text is no longer in the layout would leave it whole, and the game would
        // simply play on. This tells that apart, and ends the test with the edits after it
        // untried.
        ASSERT_NE(at, layout.npos);
        layout.replace(at, cut.size(), put);
        // The overlay holds this one file; all others still come from the resources.
        Files::WriteSafely(overlay.path / path, layout);

        // Each capture is closed before the next edit opens its own, as two cannot be open at
        // once. That is why no ASSERT, which would leave early, stands between here and the end of
        // the capture.
        testing::internal::CaptureStderr();
        Pilot pilot({.overlays = {overlay.path}});
        const Json report = PlayCampaign(pilot, {.until = firstQuest});
        const std::string told = testing::internal::GetCapturedStderr();
        // Holds for the pop-ups after the first battle too: the game ends before the quest counts
        // as cleared.
        EXPECT_EQ(report["cleared"], 0);
        EXPECT_EQ(pilot.GameExitStatus(), BinChecker::exitStatus);
        EXPECT_THAT(told, testing::HasSubstr(named));
    }
}

TEST(CampaignOfAGameThatEndsItself, ANumberThatItsUseCannotBearEndsItWithOneLineNamingThePlace) {
    // Each of these once hung the game, ran its memory away, stalled a screen or hid it, silently.
    struct Edit {
        std::string path, cut, put, named;
    };
    // The values are well-formed numbers, refused for their range alone: 1e30 and 1e9 lie above
    // the 200 that a font size may have, and -1 below the 0 that a time may have. Each `cut`
    // carries the attributes beside the number, so that the first match is the intended element.
    const Edit edits[] = {
        {"Ui/SpeechWindow.xml", R"(style="body" fontSize="14")", R"(style="body" fontSize="1e30")",
         R"(Ui/SpeechWindow.xml cannot be used: line 18: fontSize="1e30" is not a number from 1 to 200)"},
        {"Styles.xml", R"(name="badge" font="bold" fontSize="11")",
         R"(name="badge" font="bold" fontSize="1e9")",
         R"(Styles.xml cannot be used: line 37: fontSize="1e9" is not a number from 1 to 200)"},
        {"Scenes/Title.xml", R"(to="1" time="0.3")", R"(to="1" time="-1")",
         R"(Scenes/Title.xml cannot be used: line 14: time="-1" is not a number from 0 to 120)"},
    };
    for (const auto& [path, cut, put, named] : edits) {
        SCOPED_TRACE(path + " with " + put);
        const TemporaryFolder overlay;
        std::string layout = Files::Read(Desktop::ResourceFolder() / path).value();
        const size_t at = layout.find(cut);
        ASSERT_NE(at, layout.npos);
        // replace changes the string in place and returns it, so the edited layout is what gets
        // written.
        Files::WriteSafely(overlay.path / path, layout.replace(at, cut.size(), put));

        testing::internal::CaptureStderr();
        Pilot pilot({.overlays = {overlay.path}});
        const Json report = PlayCampaign(pilot, {.until = firstQuest});
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(report["cleared"], 0);
        EXPECT_EQ(pilot.GameExitStatus(), BinChecker::exitStatus);
        EXPECT_THAT(told, testing::HasSubstr(named));
        // Exactly one line: a second report of the same fault, or one that follows from it, fails
        // here.
        EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    }
}

}  // namespace
}  // namespace Ombrisel2
