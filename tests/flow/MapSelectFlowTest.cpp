/*
 * Plays the way from the world map through a chapter's map and a quest's detail to the start of a
 * run, by taps and the back key. Each test first prepares a save, opens the game on it and lets
 * pending scenes and pop-ups pass; then it walks on with the fixture's helpers and compares the
 * screen with the live save. The helpers build on one another: TapThrough clears what is in the
 * way, Settle and CollectAchievements wait with it, and OpenQuest and ConfirmParty lead up to the
 * run. Several tests restart the game to see what reached the file.
 */
#include <set>

#include "core/service/GameAnalytics.h"
#include "data/global/GlobalData.h"
#include "flow/MapSelectFlow.h"
#include "flow/UnlockFlow.h"
#include "flow/map/ChapterMapJob.h"
#include "flow/map/WorldMapJob.h"
#include "pilot/Staging.h"
#include "shell/bar/NaviJob.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

using testing::ElementsAre;

class MapSelectTest : public GameTest {
protected:
    /// The world map of a game whose first chapter has been visited and in which those quests are cleared.
    void OpenMap(const std::vector<int>& cleared = {}, const Staging::Prepare& prepare = {}) {
        Staging::Open(pilot, [&](SaveData& save) {
            save.playerData.playedStartCutScene = true;
            save.playerData.SetUnlockChapter(1);
            // The flag is kept under the chapter's number plus one, so 2 marks the first chapter
            // as visited. The loop over nine chapters further down does the same.
            save.chapterDataList.SetDispStartChapter(2, true);
            for (const int quest : cleared) {
                // A clear is recorded in two lists, the quest's own information and its data, and
                // both are filled so that they agree.
                save.questInfoList.SetClearCount(quest);
                save.questDataList.GetData(quest, 1).clearCount = 1;
            }
            // Runs last, so a test can override what was set above.
            if (prepare) prepare(save);
        });
    }

    /// Taps through scenes and pop-ups until `done`, and gives their names in the order in which they came.
    std::vector<std::string> TapThrough(const std::function<bool()>& done) {
        std::vector<std::string> seen;
        std::string last;
        // The limit turns a scene that never ends into a failed check instead of an endless loop.
        // `done` is asked again after the loop, so it must still hold on a second call.
        for (int tries = 0; tries < 3000 && !done(); ++tries) {
            const Sight sight = Sight::Take();
            std::string now;
            // If several are on the screen, the one latest in this list is taken, and a pass
            // records at most one name.
            for (const char* name :
                 {"CutSceneWindow0", "PopUpNewQuest", "PopUpNewChapter", "PopUpGetReward"}) {
                if (sight.HasScreen(name)) now = name;
            }
            // A name is recorded when it differs from the pass before. Two pop-ups of the same
            // kind therefore count as two only if a pass without either lies between them:
            // PopUpNewQuest, nothing, PopUpNewQuest gives two entries.
            if (!now.empty() && now != last) seen.push_back(now);
            last = now;
            if (const auto ok = sight.Find("okButton")) {
                pilot.TapAt(ok->point);
            } else if (now == "CutSceneWindow0") {
                pilot.TapAt({180, 320});
            } else {
                // With nothing to tap, time has to be moved on here, or what `done` waits for
                // would never come.
                pilot.Step();
            }
        }
        EXPECT_TRUE(done());
        return seen;
    }

    std::vector<std::string> Settle() {
        // The instance is tested first because the map may not exist yet in the early passes.
        return TapThrough([] { return WorldMapJob::instance() && WorldMapJob::instance()->enableButton(); });
    }

    void CollectAchievements() {
        pilot.Step(2);
        int quietFrames = 0;
        // A single look is not enough, as chapter1 can be found in the gap between two pop-ups. It
        // has to be there in six passes in a row; a pass without it sets the count back to 0.
        TapThrough([&] {
            quietFrames = Sight::Take().Find("chapter1") ? quietFrames + 1 : 0;
            return quietFrames > 5;
        });
    }

    void AwaitText(const std::string& text) {
        pilot.Await(text, [&] { return Sight::Take().HasText(text); }, 60);
    }

    void OpenQuest(int questId) {
        Settle();
        // Goes by way of chapter 1, so the quest has to be one on that chapter's map.
        pilot.Tap("chapter1");
        pilot.Tap(fmt::format("quest{}", questId));
        AwaitScreen("QuestDetail");
        pilot.Step(30);
    }

    void Back(const std::string& closes) {
        pilot.Step(30);
        pilot.Back();
        // Waits until the named screen is gone, so that the next key or tap meets what lies
        // beneath it.
        AwaitGone(closes);
    }

    /// From the quest's detail, sets out with the party as it stands.
    void SetOut() {
        pilot.Tap("startButton");
        AwaitScreen("CharaSelect");
        pilot.Step(40);
        // This button is not there in every case, so it is tapped only when found. The function
        // returns right after the last tap, without waiting for the run.
        if (Sight::Take().Find("selectButton")) pilot.Tap("selectButton");
        pilot.Tap("questButton");
    }

    void ConfirmParty() {
        SetOut();
        // The save and not the screen tells that the run has begun.
        pilot.Await("the board", [] { return LiveSave().sugorokuData.isPlay; });
    }
};

TEST_F(MapSelectTest, ANewGameLeadsThroughTheOpeningAndTheFirstChapterIntoItsFirstQuest) {
    Staging::Open(pilot);
    pilot.Tap("chapter1");
    EXPECT_EQ(WorldMapJob::selectIndex, WorldMapJob::noChapter) << "it is too early for taps";
    EXPECT_THAT(Settle(), ElementsAre("CutSceneWindow0"));
    EXPECT_TRUE(SaveData::IsFileExists());
    EXPECT_FALSE(Sight::Take().Find("chapter2"));

    pilot.Tap("chapter1");
    const auto chapterMapIsOpen = [] { return ChapterMapJob::instance() != nullptr; };
    EXPECT_THAT(TapThrough(chapterMapIsOpen), ElementsAre("PopUpNewChapter"));
    Back("ChapterMap01");
    // The chapter's pop-up belongs to the first visit only, so the second way in shows nothing.
    pilot.Tap("chapter1");
    EXPECT_THAT(TapThrough(chapterMapIsOpen), ElementsAre());

    pilot.Tap("quest1");
    ConfirmParty();
    const SugorokuData& run = LiveSave().sugorokuData;
    EXPECT_EQ(std::tuple(run.chapterId, run.questId, run.questLevel), std::tuple(1, 1, 1));
    EXPECT_THAT(run.party, ElementsAre(1, 0, 0));
    AwaitGone("WorldMap");
}

TEST_F(MapSelectTest, TheBackKeyRetracesEveryStepAndThenAsksToQuit) {
    OpenMap();
    OpenQuest(1);
    pilot.Tap("startButton");
    AwaitScreen("CharaSelect");
    Back("CharaSelect");
    AwaitScreen("QuestDetail");
    Back("QuestDetail");

    // Quest 1 has not been cleared, so quest 2 answers with a message. Closing it must leave no
    // quest selected and the menu still hidden.
    pilot.Tap("quest2");
    AwaitText(TextMaster::GetText(820));
    Back("SystemMessage");
    EXPECT_FALSE(ChapterMapJob::isSelected);
    EXPECT_FALSE(NaviJob::instance()->MenuDisp());
    Back("ChapterMap01");

    pilot.Step(2);
    // Asked twice: "no" has to close the question and leave the key able to raise it again.
    pilot.Back();
    pilot.Tap("noButton");
    AwaitGone("SystemMessage");
    EXPECT_FALSE(pilot.HasQuit());
    pilot.Step(2);
    pilot.Back();
    pilot.Tap("yesButton");
    pilot.Await("the end", [&] { return pilot.HasQuit(); });
}

TEST_F(MapSelectTest, AFirstClearAnnouncesItsQuestsAndPlaysItsEndingOnce) {
    // The state of a player just back from clearing quest 1, with its ending still to be shown.
    // One hit point is left so that the recovery can be seen.
    OpenMap({1}, [](SaveData& save) {
        save.sugorokuData.questId = 1;
        save.sugorokuData.clearCutSceneID = 10011;
        save.characterDataList.GetCharacterData(1)->SetHP(1);
    });
    // The first clear opens two quests, 2 and 11, hence two pop-ups before the ending.
    EXPECT_THAT(Settle(), ElementsAre("PopUpNewQuest", "PopUpNewQuest", "CutSceneWindow0"));
    EXPECT_TRUE(LiveSave().questInfoList.IsNew(2));
    EXPECT_TRUE(LiveSave().questInfoList.IsNew(11));
    EXPECT_FLOAT_EQ(LiveSave().characterDataList.GetCharacterData(1)->HPRate(0), 1);

    // The restarted game has only the file to go by, so an empty list shows that the announcements
    // and the ending were saved as seen.
    pilot.Restart();
    Staging::PassTerms(pilot);
    pilot.Tap("startButton");
    EXPECT_THAT(Settle(), ElementsAre());
}

TEST_F(MapSelectTest, TheMenuIsOfferedOnlyOnceThePendingScenesAreOver) {
    OpenMap({}, [](SaveData& save) { save.sugorokuData.clearCutSceneID = 10011; });
    bool wasOffered = false;
    // Looked at after every frame, because a menu offered for a single frame would be gone again
    // by the final checks. The world map has to exist by now, as its instance is used directly.
    pilot.afterFrame = [&] {
        wasOffered |= !WorldMapJob::instance()->enableButton() && NaviJob::instance()->MenuDisp();
    };
    // Pressed while the scene is still pending; it must not raise the question about quitting,
    // which would be a SystemMessage.
    pilot.Back();
    EXPECT_THAT(Settle(), ElementsAre("CutSceneWindow0"));
    EXPECT_FALSE(wasOffered);
    EXPECT_FALSE(Sight::Take().HasScreen("SystemMessage"));
    pilot.Tap("menuButton");
    AwaitScreen("MainMenu");
}

TEST_F(MapSelectTest, AChapterShortOfCrownsIsShownLockedAndItsQuestsAreNotAnnounced) {
    OpenMap({1, 2}, [](SaveData& save) {
        save.sugorokuData.questId = 2;
        // One crown short: the table in the next test has the same quests open the next chapter
        // with three crowns and not with two.
        save.playerData.SetCrown(2);
    });
    EXPECT_THAT(Settle(), ElementsAre("PopUpNewQuest"));
    EXPECT_FALSE(LiveSave().questInfoList.Find(101));
    CollectAchievements();
    pilot.Tap("chapter2");
    AwaitText(TextMaster::GetText(819, 1));
    EXPECT_EQ(WorldMapJob::selectIndex, WorldMapJob::noChapter);
}

TEST_F(MapSelectTest, AChapterOpensOnlyWithItsCrownsAndTheMainQuestsBeforeIt) {
    struct Case {
        int chapter, crowns;
        std::vector<int> cleared;
        bool opens;
    };
    // `chapter` is the last one already open, and the attempt is for the next. Three crowns
    // suffice after chapter 1 and two do not; nine do not help while quest 1 is missing; and after
    // chapter 9 even 999 open nothing.
    for (const Case& c : {Case{0, 0, {}, true}, Case{1, 3, {1, 2}, true}, Case{1, 2, {1, 2}, false},
                          Case{1, 9, {2, 11, 12}, false}, Case{9, 999, {801, 802, 803}, false}}) {
        SCOPED_TRACE(fmt::format("chapter {} with {} crowns", c.chapter, c.crowns));
        Staging::OpenEmptyMenu(pilot, [&](SaveData& save) {
            save.playerData.SetUnlockChapter(c.chapter);
            save.playerData.SetCrown(c.crowns);
            for (const int quest : c.cleared) save.questInfoList.SetClearCount(quest);
        });
        // The service is static and outlives this pass of the loop, so it shares ownership of the
        // counter. A reference to a local would be left dangling.
        auto reports = std::make_shared<int>(0);
        GameAnalytics::service = [reports](const GameAnalytics::Event&) { ++*reports; };
        EXPECT_EQ(GameFlow::TryUnlockChapter(), c.opens);
        // The bool adds 0 or 1: from chapter 1 a success expects 2 and a refusal 1. The report is
        // counted in the same way, so a refusal must send none.
        EXPECT_EQ(LiveSave().playerData.UnlockChapter(), c.chapter + c.opens);
        EXPECT_EQ(*reports, c.opens);
    }
}

TEST_F(MapSelectTest, EveryQuestCanBeTappedOnItsChaptersMap) {
    OpenMap({}, [](SaveData& save) {
        save.playerData.SetUnlockChapter(9);
        for (int id = 1; id <= 9; ++id) save.chapterDataList.SetDispStartChapter(id + 1, true);
    });
    Settle();
    CollectAchievements();
    for (int id = 1; id <= 9; ++id) {
        // An assertion, since without the chapter's map each check that follows would fail for the
        // same reason.
        ASSERT_TRUE(pilot.Tap(fmt::format("chapter{}", id)));
        pilot.Step(40);
        const Sight sight = Sight::Take();
        for (const int quest : Masters().chapterMaster.Get(id).QuestIds()) {
            EXPECT_TRUE(sight.Find(fmt::format("quest{}", quest))) << quest;
        }
        Back(fmt::format("ChapterMap{:02}", id));
    }
}

TEST_F(MapSelectTest, TheEventViewerReplaysASeenSceneAndComesBackToIt) {
    OpenMap({1});
    EventMaster unseen{.cutSceneID = 10012, .questID = 1};
    // Takes the number after the last one, which relies on the IDs running from 1 without gaps.
    unseen.ID = Masters().eventMaster.Count() + 1;
    GlobalData::Get().eventMaster.Add(unseen);
    // Fetched after the new event was added, so that it is in the list. The cells are numbered as
    // this list is, which the check of cell1 against events.at(1) depends on.
    const auto events = EventMaster::GetList(1);
    OpenQuest(1);
    pilot.Tap("eventButton");
    pilot.Tap("cell1");
    pilot.Step(60);
    pilot.Tap("playButton");
    AwaitScreen("CutSceneWindow0");
    pilot.Tap("Skip");
    AwaitScreen("EventViewer", 10);
    pilot.Step(30);
    EXPECT_TRUE(Sight::Take().HasText(events.at(1)->Description()));

    for (size_t i = 2; i < events.size(); ++i) {
        pilot.Tap(fmt::format("cell{}", i));
        pilot.Step(60);
    }
    EXPECT_FALSE(Sight::Take().Find("playButton"));
    Back("EventViewerBG");
    AwaitScreen("QuestDetail");
    Back("QuestDetail");
    pilot.Step(2);
    EXPECT_TRUE(Sight::Take().Find("quest1"));
}

TEST_F(MapSelectTest, AnAchievementThatGivesTheFirstFigureLevelIsFollowedByItsScene) {
    OpenMap({}, [](SaveData& save) {
        save.unlockFigureData.Insert(1, 2);
        save.achievementData.AddValue(AchievementData::GoalType::TotalChest, 50);
    });
    // The map is free before the achievement is handed out, so nothing is seen up to here and the
    // reward comes in the next wait.
    EXPECT_THAT(Settle(), ElementsAre());
    EXPECT_THAT(TapThrough([] { return LiveSave().questDataList.IsPlayedCutScene(1003); }),
                testing::Contains("PopUpGetReward"));
    // The save marks the scene as played before it is over, so its window can still be awaited.
    AwaitScreen("CutSceneWindow0", 2);
}

TEST_F(MapSelectTest, AJumpFromAMenuSpendsTheTicketAndEndsTheWaitingLoop) {
    constexpr int ticket = 1901;
    OpenMap({1}, [](SaveData& save) { save.itemDataList.AddItemCount(ticket, 2); });
    Settle();
    // Read from the save and not assumed to be 2, so only the difference counts.
    const int held = LiveSave().itemDataList.GetItemCount(ticket);
    std::vector<GameFlow::QuestSelectResult> results;
    const auto jump = [&] {
        Staging::Run(GameFlow::QuestSelectSequence(1, 11, [&](auto result) { results.push_back(result); }));
        AwaitScreen("QuestDetail");
    };
    jump();
    // Leaving the detail ends the first jump with Left and costs nothing; of the two jumps only
    // the second spends a ticket.
    Back("QuestDetail");
    pilot.Step(2);
    jump();
    ConfirmParty();
    pilot.Await("the result", [&] { return results.size() == 2; });
    EXPECT_THAT(results,
                ElementsAre(GameFlow::QuestSelectResult::Left, GameFlow::QuestSelectResult::Entered));
    EXPECT_EQ(LiveSave().itemDataList.GetItemCount(ticket), held - 1);
    // The map's quit action must not stay behind on the back key once the run has been entered.
    EXPECT_FALSE(NaviJob::instance()->backAction.GetAction("quit"));
}

TEST_F(MapSelectTest, ATicketAndTheRunThatItPaysForReachTheFileTogether) {
    constexpr int ticket = 1901, quest = 11;
    enum class Road { Map, Jump };
    std::set<bool> outcomes;
    // From the tap on the party to past the fade, and so past the save that starts the run.
    for (const auto& [road, frames] : {std::pair(Road::Map, 1),
                                       {Road::Map, 30},
                                       {Road::Map, 90},
                                       {Road::Jump, 2},
                                       {Road::Jump, 45},
                                       {Road::Jump, 90}}) {
        const std::string when =
            fmt::format("{} frames into the {}", frames, road == Road::Map ? "map" : "jump");
        OpenMap({1}, [](SaveData& save) {
            // With a single ticket, a count of 0 after the restart means that it was spent.
            save.itemDataList.AddItemCount(ticket, 1);
            save.questInfoList.SetNew(quest, true);
        });
        Settle();
        if (road == Road::Map) {
            pilot.Tap("chapter1");
            pilot.Tap(fmt::format("quest{}", quest));
        } else {
            Staging::Run(GameFlow::QuestSelectSequence(1, quest, [](auto) {}));
        }
        AwaitScreen("QuestDetail");
        pilot.Step(30);
        // ConfirmParty would wait until the run has begun, while this test has to be able to cut
        // the game off before that.
        SetOut();
        pilot.Step(frames);

        // Drops what was only in memory; from here on the live save shows what the file held.
        pilot.Restart();
        Staging::PassTerms(pilot);
        const SaveData& file = LiveSave();
        const bool spent = file.itemDataList.GetItemCount(ticket) == 0;
        // Both or neither: a ticket gone without a run, or a run that was not paid for, makes the
        // two sides differ.
        EXPECT_EQ(spent, file.sugorokuData.isPlay) << when;
        if (file.sugorokuData.isPlay) EXPECT_EQ(file.sugorokuData.questId, quest) << when;
        outcomes.insert(spent);
    }
    EXPECT_THAT(outcomes, ElementsAre(false, true)) << "some restarts come before the run starts, some after";
}

}  // namespace
}  // namespace Ombrisel2
