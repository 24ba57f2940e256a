/*
 * Works the settings screen: volumes, filter, links, the local copy of a save, and the transfer of
 * a save by code through a server run by the test. Open starts a game with a given amount of gold,
 * and that amount later tells which save is live. Local steps are counted in frames, while
 * transfers are awaited by the clock. The last test stands apart from the fixture, because it has
 * to start the game with an altered layout file.
 */
#include "core/effect/ScreenFilter.h"
#include "core/service/ServiceSettings.h"
#include "core/sound/BGMPlayer.h"
#include "data/global/BinChecker.h"
#include "engine/backend/Desktop.h"
#include "engine/base/Files.h"
#include "menus/settings/EtcJob.h"
#include "pilot/TemporaryFolder.h"
#include "support/MainMenuTest.h"
#include "support/TransferServer.h"

namespace Ombrisel2 {
namespace {

constexpr int textUploadFailed = 225, textDownloaded = 228, textDownloadFailed = 229, textWrongLength = 231;

class SettingsTest : public MainMenuTest {
protected:
    // The service address is set after the game has begun and before the settings open.
    void Open(int gold, const std::string& serviceUrl = {}) {
        Begin([gold](SaveData& save) { save.playerData.SetGold(gold); });
        serviceSettings->transferService = serviceUrl;
        Tap({"menuButton", "etc"});
    }

    /// The network runs in real time, so this does not count frames.
    void AwaitMessage() {
        // Running out of time is not reported here. The caller's next check fails instead, as the
        // message it expects is not on screen.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Offers("okButton") && std::chrono::steady_clock::now() < deadline) pilot.Step(5);
    }

    void EnterCode(const std::string& code) {
        Tap({"loadCloudButton"});
        pilot.Type(code);
        Tap({"yesButton"});
        AwaitMessage();
    }

    void Slide(const std::string& slider, float share) {
        // Fails with an exception if the slider is not on screen. The tap lands at the given share
        // of its width and at half its height: for a box from 100 to 300, a share of 0.3 taps at
        // 160.
        const Rect box = Sight::Take().Find(slider).value().box;
        pilot.TapAt({glm::mix(box.min.x, box.max.x, share), (box.min.y + box.max.y) / 2});
        pilot.Step(2);
    }

    static int Gold() { return LiveSave().playerData.Gold(); }
};

TEST_F(SettingsTest, VolumesAndTheFilterTakeEffectAndAreKept) {
    Open(0);
    Slide("bgmVolume", 0.3f);
    Slide("seVolume", 0.8f);
    Tap({"filter"});
    EXPECT_NEAR(BGMPlayer::GetVolume(), 0.3f, 0.02f);
    EXPECT_TRUE(FilterOnOff::instance()->enableFilter());
    Back();

    pilot.Pause();
    // Wipes the options in memory, so that the values checked below can only come from the stored
    // save.
    LiveSave().optionData = {};
    ASSERT_TRUE(SaveData::Load());
    EXPECT_NEAR(LiveSave().optionData.bgmVolume, 0.3f, 0.02f);
    EXPECT_NEAR(LiveSave().optionData.seVolume, 0.8f, 0.02f);
    EXPECT_TRUE(LiveSave().optionData.filter);
}

TEST_F(SettingsTest, OnlyALinkWithAnAddressIsOfferedAndAShippedPageIsShownInTheGame) {
    Open(0);
    EXPECT_TRUE(Offers("privacyPolicy"));
    for (const char* unset : {"survey", "contact", "review"}) EXPECT_FALSE(Offers(unset)) << unset;

    // The back key closes the page and leaves the settings open.
    Tap({"privacyPolicy"});
    pilot.Step(30);
    const std::optional<std::string> page = Define::PageText(Define::URLType::PrivacyPolicy);
    ASSERT_TRUE(page);
    EXPECT_TRUE(Shows(*page));
    pilot.Back();
    pilot.Step(60);
    EXPECT_FALSE(Shows(*page));
    EXPECT_NE(EtcJob::instance(), nullptr);
    // Opened a second time to show that closing the page with the back key leaves it ready for
    // use.
    Tap({"privacyPolicy"});
    pilot.Step(30);
    EXPECT_TRUE(Shows(*page));
}

TEST_F(SettingsTest, ACodeCarriesTheLatestProgressToAFreshDevice) {
    // Declared before the server, and so destroyed after it: the folder exists for as long as the
    // server uses it.
    const TemporaryFolder store;
    const TransferServer server(store.path);
    Open(1, server.url);
    // Gold and volume change after the game has begun, so the upload must take the live state and
    // not the one that the game started with.
    LiveSave().playerData.SetGold(77);
    Slide("seVolume", 0.9f);
    Tap({"saveCloudButton", "yesButton"});
    AwaitMessage();
    // Kept in a local, since the live save is replaced when the device starts afresh.
    const std::string code = LiveSave().optionData.prevSave;
    ASSERT_EQ(code.size(), 8u);
    EXPECT_TRUE(Shows(SaveData::ConvHalf(code)));

    pilot.StartAfresh();
    Open(2, server.url);
    // A code that the server never gave out must fail and leave the new device's own gold of 2
    // alone.
    EnterCode("AAAAAAAA");
    EXPECT_TRUE(Shows(textDownloadFailed));
    EXPECT_EQ(Gold(), 2);
    Tap({"okButton"});

    EnterCode(code);
    EXPECT_TRUE(Shows(textDownloaded));
    Tap({"okButton"});
    // A successful download closes the settings by itself, unlike a failed one, after which
    // another code can be entered.
    EXPECT_EQ(EtcJob::instance(), nullptr);
    EXPECT_EQ(Gold(), 77);
    EXPECT_NEAR(LiveSave().optionData.seVolume, 0.9f, 0.02f);
}

TEST_F(SettingsTest, ADeadServerOrAShortCodeChangesNothing) {
    Open(5, "http://127.0.0.1:1");
    Tap({"saveCloudButton", "yesButton"});
    AwaitMessage();
    EXPECT_TRUE(Shows(textUploadFailed));
    Tap({"okButton"});

    EnterCode("1234567");
    EXPECT_TRUE(Shows(textWrongLength));
    Tap({"okButton"});
    // The rejected seven characters are still in the field, so one more makes eight. That passes
    // the length check, and the attempt then fails at the server.
    pilot.Type("8");
    Tap({"yesButton"});
    AwaitMessage();
    EXPECT_TRUE(Shows(textDownloadFailed));
    Tap({"okButton"});
    Back();
    EXPECT_EQ(Gold(), 5);
    ExpectNothingLeftBehind();
}

TEST_F(SettingsTest, ASavedGameBringsBackWhatWasCopied) {
    Open(30);
    Tap({"saveButton", "yesButton", "okButton"});
    // Differs from the copied 30, so the check can tell a real load from one that did nothing.
    LiveSave().playerData.SetGold(4);
    Tap({"loadButton", "yesButton", "okButton"});
    AwaitGone("Etc");
    EXPECT_EQ(Gold(), 30);
}

TEST_F(SettingsTest, ALoadReplacesARunAndTheWorldMapWithEachOther) {
    for (const bool copiedInRun : {false, true}) {
        // Copying has to come first, as the second pass loads what the first one stored.
        for (const bool isCopying : {true, false}) {
            Staging::Open(pilot, [&](SaveData& save) {
                save.playerData.playedStartCutScene = true;
                // A run is set up only when both flags agree. With copiedInRun false, the world
                // map is copied and then loaded over a run; with it true, a run is copied and then
                // loaded over the world map.
                if (copiedInRun != isCopying) return;
                save.sugorokuData = {.isPlay = true,
                                     .isStartup = true,
                                     .questId = 11,
                                     .chapterId = 1,
                                     .questLevel = 1,
                                     .party = {1}};
            });
            pilot.Step(300);
            ASSERT_TRUE(DismissUntil([] { return Offers("menuButton"); }));
            Tap({"menuButton", "etc", isCopying ? "saveButton" : "loadButton", "yesButton", "okButton"});
        }
        ASSERT_TRUE(AwaitGone("Etc"));
        // What appears must match the place where the copy was made, not the one where the load
        // was started.
        EXPECT_TRUE(DismissUntil([&] {
            return copiedInRun ? Offers("advanceDirectionDisplay") : Sight::Take().HasScreen("WorldMap");
        }));
    }
}

TEST(MenuScreenWithoutItsJob, EndsTheGameNamingItsFileRatherThanStandingOpen) {
    // Each is waited for until it closes itself, which it cannot do without its job.
    struct Case {
        std::string path, job;
        std::vector<std::string> taps;
    };
    const Case cases[] = {
        {"Prefabs/Menu/MainMenu.xml", "<MainMenuJob bgCollider=\"bg\"/>", {"menuButton"}},
        {"Prefabs/Menu/Etc.xml", "<EtcJob/>", {"menuButton", "etc"}},
        {"Prefabs/Menu/Achievements.xml",
         "<AchievementsJob title=\"categoryTitle\"/>",
         {"menuButton", "achievement"}},
        {"Prefabs/Menu/ExtraContents.xml", "<ExtraContentsJob/>", {"menuButton", "extras"}},
        {"Prefabs/Menu/EnterPassword.xml", "<EnterPasswordJob/>", {"menuButton", "etc", "loadCloudButton"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        const TemporaryFolder overlay;
        std::string layout = Files::Read(Desktop::ResourceFolder() / test.path).value();
        // The job's tag has to match the layout file to the letter. If the file is reworded, the
        // assertion stops the test before it runs with an unchanged layout.
        const size_t at = layout.find(test.job);
        ASSERT_NE(at, layout.npos);
        // Written under the same relative path as the original, so that the overlay's file takes
        // its place.
        Files::WriteSafely(overlay.path / test.path, layout.erase(at, test.job.size()));
        Pilot pilot({.overlays = {overlay.path}});
        Staging::OpenEmptyMenu(pilot);
        for (const std::string& control : test.taps) {
            pilot.Tap(control);
            pilot.Step(45);
        }
        EXPECT_EQ(pilot.GameExitStatus(), BinChecker::exitStatus);
        // Cuts the tag at its first space or slash, so both <EtcJob/> and a tag with attributes
        // keep just the bracket and the name. The closing bracket is added back in the expected
        // message.
        const std::string job = test.job.substr(0, test.job.find_first_of(" /"));
        EXPECT_THAT(pilot.Errors(),
                    testing::Contains(testing::AllOf(testing::StartsWith(test.path + ":"),
                                                     testing::HasSubstr("has no " + job + ">"))));
    }
}

}  // namespace
}  // namespace Ombrisel2
