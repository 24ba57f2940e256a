/*
 * Plays one quest on a board that has every kind of panel, with scripted battles, and checks that
 * each prize is paid once even if the game is quit at any step. Open puts a prepared save into the
 * game, PlayUntil repeats Act until a condition holds, and WatchPrizes compares marks and prizes
 * after each frame meanwhile. The tables are compiled once and shared; tests that change them work
 * on a copy. A test must set earlierClears before it calls Open, which writes it into the save.
 * The last tests check the rules for routes alone, without a game.
 */
#include <fstream>

#include "core/dialog/SystemMessageJob.h"
#include "core/input/Flick.h"
#include "core/screen/CreatePrefab.h"
#include "flow/QuestRewards.h"
#include "pack/content/Content.h"
#include "pilot/Staging.h"
#include "questboard/board/DirectionSelectJob.h"
#include "questboard/board/Route.h"
#include "questboard/detail/QuestDetailJob.h"
#include "questboard/flow/SugorokuFlowJob.h"
#include "shell/FlowSeams.h"
#include "support/GameTest.h"

namespace Ombrisel2 {
namespace {

namespace fs = std::filesystem;
using BattleResult = SugorokuData::BattleResult;
using Direction = SugorokuData::Direction;
using EventType = SugorokuData::SugorokuEventType;
using Goal = AchievementMaster::GoalType;
using SugorokuSystem::PlayerCell;

// The places on fixtures/EveryPanel/board.txt, which stands in for this quest's board.
constexpr int questId = 101;
// A step changes x and y by one each, so x + y is even on all of these. y grows downwards: from
// the shop at 11, 11 the bottom right way leads to 12, 12 and the top right one to the seal at 12,
// 10.
constexpr MapCell start{3, 11}, itemChest{5, 11}, equipChest{6, 12}, buried{7, 11}, shop{11, 11},
    seal{12, 10}, stubbornEnemy{13, 11}, fledEnemy{14, 12}, checkPoint{15, 11}, slide{16, 12}, rival{17, 13},
    event{18, 12}, hidden{19, 13}, warpExit{22, 12}, goal{24, 12};
constexpr int escapeCard = 2001;
// Paid both for opening every chest and for clearing the quest again, so a count of tickets tells
// the two apart only together with earlierClears.
constexpr int figureTicket = 1901;
/// What the scene on the event cell pays for winning its battle.
constexpr int duelPurse = 80;
// The eventStep at which the goal's reward must already be in the save.
constexpr int leavingStep = 50;
// The same for each bout, so that the total damage divided by 7 gives the number of bouts
// credited.
constexpr int damagePerBattle = 7;

SugorokuData& Live() {
    return SugorokuSystem::Run();
}

/// What a pause would write now.
SaveData& Saved() {
    // The tmpSaveData comes first where there is one, as it can differ from the live save.
    // WatchPrizes judges by this, since it is what a restart would find.
    return GlobalData::Get().tmpSaveData ? *GlobalData::Get().tmpSaveData : LiveSave();
}

bool IsAt(const SaveData& save, MapCell cell) {
    return MapCell{save.sugorokuData.sugorokuPosX, save.sugorokuData.sugorokuPosY} == cell;
}

/// The shipped content with the test's board, compiled once.
const fs::path& Tables() {
    // Both are static, so the first caller compiles and the rest share the result. The folder is
    // declared first and so is removed last, when the program ends. Nothing may write into it
    // after that first call.
    static const TemporaryFolder folder;
    static const fs::path tables = [] {
        const fs::path content = folder.path / "content", out = folder.path / "tables";
        fs::copy(TEST_FOLDER "/../content", content, fs::copy_options::recursive);
        fs::copy(TEST_FOLDER "/fixtures/EveryPanel/board.txt", content / "boards/0101.txt",
                 fs::copy_options::overwrite_existing);
        // Appended, so the shipped panels stay as they are. The copied file has to end with a line
        // break, or row 901 would run on from its last row.
        std::ofstream(content / "tables/sugorokupanelmaster.txt", std::ios::app)
            << "901 | TestRival | 300008 | Panel_Rival | Rival | | | 300009 |\n"
            << "902 | TestQuiet | 300000 | Panel_Plain | None2 | | | 300001 |\n";
        fs::create_directory(out);
        for (const auto& [name, csv] : Pack::CompileContent(content))
            std::ofstream(out / (name + ".csv")) << csv;
        return out;
    }();
    return tables;
}

/// Stands in for the battle scene. The stubborn enemy wins, draws and then loses; every other one loses.
void FightByScript(Node*) {
    SaveData& save = LiveSave();
    // Seen from the party's side. The count of bouts lives in the save and so survives a restart:
    // 0 gives Lose, 1 Draw and 2 Win. A fourth bout would throw from at(), as the enemy should be
    // gone by then.
    constexpr std::array script{BattleResult::Lose, BattleResult::Draw, BattleResult::Win};
    const bool isStubborn = PlayerCell() == stubbornEnemy;
    Live().battleResult =
        isStubborn ? script.at(save.cutSceneFlagData.Find("bouts").value++) : BattleResult::Win;
    if (Live().battleResult == BattleResult::Win)
        SugorokuSystem::SetRunBit(PlayerCell(), PanelBit::enemyKill);
    // Above zero even after a lost bout, so the run goes on and the enemy can be fought again;
    // with 0 it would end, as AFallenLeaderEndsTheRun shows.
    Live().GetLeaderCharacterData()->SetHP(3);
    save.battleData.record.totalDamage = damagePerBattle;
    // The result, the mark and the damage are all in place before the menu is asked for, as the
    // run picks them up there.
    Live().isBattle = false;
    Engine::Get().LoadScene("Menu");
}

/// The real game, but for the battles and the maps.
PilotOptions BoardOptions() {
    // StartGame goes first, and then the name Battle is given to FightByScript and the choice on
    // the map to an empty Routine.
    return {.tables = Tables(), .boot = [](Engine& engine) {
                StartGame(engine);
                engine.AddScene("Battle", FightByScript);
                flowSeams.mapSelect = [] { return Routine(); };
            }};
}

class BoardRunTest : public GameTest {
protected:
    explicit BoardRunTest(PilotOptions options = BoardOptions()) : GameTest(std::move(options)) {}

    /// A run that is about to start or, given a cell, waits there for a direction.
    void Open(std::optional<MapCell> cell = {}, const Staging::Prepare& prepare = {}) {
        Staging::Open(pilot, [&](SaveData& save) {
            save.playerData.playedStartCutScene = true;
            save.playerData.SetGold(500);
            // Replaces the run as a whole, so nothing is left of an earlier one when a test opens
            // twice.
            save.sugorokuData = {.sugorokuEvent = EventType::Move,
                                 .isPlay = true,
                                 .isStartup = !cell,
                                 .questId = questId,
                                 .chapterId = 2,
                                 .questLevel = 1,
                                 .party = {1}};
            // Has to follow the assignment above, which puts the position back to its default.
            SugorokuSystem::SetPlayerCell(cell.value_or(MapCell{}));
            // Clears are counted twice, for the level here and for the quest below. Both are set,
            // as both are expected to have gone up by one at the end.
            QuestDataList::GetCurrentData().clearCount = earlierClears;
            save.questInfoList.SetClearCount(questId, earlierClears);
            // Comes after the defaults, so that a test can override any of them, even the whole
            // run.
            if (prepare) prepare(save);
            save.achievementData.Repair();  // or the first prompt would be covered by what is due
        });
        // Without a cell the run has yet to start, and there is no prompt to wait for.
        if (cell)
            pilot.Await("the prompt",
                        [] { return Sight::Take().Find("advanceDirectionDisplay").has_value(); });
    }

    void Swipe(Direction direction) {
        // The neighbour of the origin is the step itself. Bottom right is 1, 1, so the finger goes
        // from 180, 200 to 250, 270.
        const MapCell step = SugorokuSystem::Neighbour({}, direction);
        pilot.Drag({180, 200}, Vec2(180, 200) + 70.0f * Vec2(step.x, step.y));
    }

    /// Does the next thing that a player on the way to the goal would do, or lets a frame pass.
    void Act() {
        // One look serves the whole call, and at most one thing is done with it, since the screen
        // may have changed afterwards. The order decides: a message is answered before what lies
        // under it, and the escape button is tried before the battle button.
        const Sight sight = Sight::Take();
        // Gives false without touching anything if the control is not in sight, so that the next
        // line gets its turn.
        const auto tap = [&](const char* name) {
            const std::optional<Control> control = sight.Find(name);
            if (control) pilot.TapAt(control->point);
            return control.has_value();
        };
        if (sight.scene == "Title" && tap("startButton")) return;
        if (SystemMessageJob::instance() && (tap("okButton") || tap("yesButton"))) return;
        // On a first run there is no flight, so this finds nothing and the battle button below is
        // tapped instead.
        if (PlayerCell() == fledEnemy && tap("escapeButton")) return;
        for (const char* name :
             {"okButton", "nextButton", "battleButton", "PanelDetail12/button", "yesButton"}) {
            if (tap(name)) return;
        }
        if (PlayerCell() == MapCell{12, 12} && tap("noButton")) return;
        if (sight.HasScreen("ShopMenu") || sight.HasScreen("BlacksmithMenu")) return pilot.Back();
        if (sight.HasScreen("CutSceneWindow0")) return pilot.TapAt({180, 300});
        if (!sight.Find("advanceDirectionDisplay")) return pilot.Step();

        // Takes the lower way where there is one. At the shop this leads to 12, 12 and on to the
        // stubborn enemy, past the seal.
        const bool down = sight.Find("bottomRightCursor").has_value();
        // Swipes on even moves and taps the arrow on odd ones, so that one run uses both ways to
        // choose a direction.
        if (Live().moveCount % 2 == 0) return Swipe(down ? Direction::BottomRight : Direction::TopRight);
        if (!tap(down ? "bottomRightCursor" : "topRightCursor")) pilot.Step();
    }

    bool PlayUntil(const std::function<bool()>& done) {
        // The limit counts from this call, not from the start of the test. The condition is asked
        // before each act, so a state that is already there is not played past.
        for (const int64_t limit = pilot.Frames() + 80000; pilot.Frames() < limit; Act()) {
            if (done()) return true;
        }
        ADD_FAILURE() << "Stuck on " << PlayerCell().x << ", " << PlayerCell().y << " at step "
                      << Live().eventStep;
        return false;
    }

    /// Fails at the first frame whose save would hold a mark without its prize.
    void WatchPrizes() {
        pilot.afterFrame = [this] {
            // After a restart the save is not loaded at first, and outside a run there is nothing
            // to compare. After a first failure it stays quiet, or each later frame would report
            // the same fault.
            if (!GlobalData::IsDoneLoad() || !Saved().sugorokuData.isPlay || HasFailure()) return;
            SaveData& save = Saved();
            const QuestMaster& quest = Masters().questMaster.Get(questId);
            const QuestData& kept = save.questDataList.GetData(questId, 1);
            const auto taken = [&](MapCell cell) {
                return kept.IsBit(cell.x, cell.y, PanelBit::getTreasure);
            };
            // The marks add up as 0 or 1 each. The buried treasure has the same mark but does not
            // count as a chest.
            EXPECT_EQ(save.achievementData.GetValue(Goal::TotalChest), taken(itemChest) + taken(equipChest));
            EXPECT_EQ(kept.IsGetItem(RewardType::Equip, quest.equip[0]), taken(equipChest));
            // This chest lies behind the other one, so by now both are open and the reward for all
            // chests is due in the same frame as the mark.
            if (taken(equipChest))
                EXPECT_TRUE(kept.IsGetItem(quest.completeRewardType, quest.GetCompleteRewardId(1)));
            if (save.sugorokuData.eventStep == leavingStep) ExpectGoalReward(save);
            // No card left on this cell means that it was spent on the flight. A save still at
            // Versus would bring the enemy back after a restart, with nothing to flee with.
            if (IsAt(save, fledEnemy) && save.itemDataList.GetItemCount(escapeCard) == 0)
                EXPECT_NE(save.sugorokuData.eventStep, BattleStep::Versus) << "with the card spent";
        };
    }

    void ExpectGoalReward(const SaveData& save) const {
        // The figure comes with the first clear alone, a ticket with a later one. With no earlier
        // clear the count below is 1, from the chests; with one it is 2.
        EXPECT_EQ(save.unlockFigureData.IsUnlock(Masters().questMaster.Get(questId).rewardId, 1),
                  earlierClears == 0);
        // One is for opening every chest.
        EXPECT_EQ(save.itemDataList.GetItemCount(figureTicket), 1 + earlierClears);
    }

    void ExpectWholeRunCredited() {
        SaveData& save = LiveSave();
        const QuestMaster& quest = Masters().questMaster.Get(questId);
        const QuestData& kept = save.questDataList.GetData(questId, 1);
        EXPECT_EQ(PlayerCell(), goal);
        EXPECT_EQ(kept.clearCount, earlierClears + 1);
        EXPECT_EQ(save.questInfoList.GetClearCount(questId), earlierClears + 1);
        // Earlier clears are written into the save as bare counts, without their crown, so a
        // repeated run ends with 0.
        EXPECT_EQ(save.playerData.Crown(), earlierClears == 0 ? 1 : 0);
        ExpectGoalReward(save);
        EXPECT_TRUE(save.equipDataList.HaveEquip(quest.equip[0]));
        for (const MapCell cell : {itemChest, equipChest, buried}) {
            EXPECT_TRUE(kept.IsBit(cell.x, cell.y, PanelBit::getTreasure));
        }
        EXPECT_TRUE(kept.IsBit(checkPoint.x, checkPoint.y, PanelBit::checkPoint));
        // A used slide is remembered with the quest and not with the run; for the exit of the warp
        // below, it is the run that holds the mark.
        EXPECT_TRUE(kept.IsBit(slide.x, slide.y, PanelBit::End));
        EXPECT_FALSE(SugorokuSystem::IsRunBit(slide, PanelBit::End));
        EXPECT_TRUE(SugorokuSystem::IsRunBit(hidden, PanelBit::openInvisible));
        EXPECT_TRUE(SugorokuSystem::IsRunBit(warpExit, PanelBit::End));
        // Holds for both kinds of run. FightByScript sets the mark when the enemy is beaten, and a
        // flight must leave it as well.
        EXPECT_TRUE(SugorokuSystem::IsRunBit(fledEnemy, PanelBit::enemyKill));
        // The stubborn enemy takes two bouts more than the others.
        const int wins = earlierClears == 0 ? 5 : 4;
        // The lost and the drawn bout do damage too but are no wins: 5 wins make 7 bouts and 49
        // damage, 4 wins make 6 and 42. The win that a repeated run lacks is the enemy it flees
        // from.
        EXPECT_EQ(save.achievementData.GetValue(Goal::TotalDamage), (wins + 2) * damagePerBattle);
        EXPECT_EQ(save.achievementData.GetValue(Goal::TotalWinCount), wins);
    }

    // The title that follows a restart does not count as over, since its scene has another name.
    static bool IsOver() { return Engine::Get().SceneName() == "Menu" && !Live().isPlay; }

    /// A first clear gives the crown and the quest's reward. Only after it can the party flee.
    int earlierClears = 0;
};

TEST_F(BoardRunTest, PlaysEveryPanelToTheGoal) {
    // Lets the party flee, which is how the card is gone by the event cell.
    earlierClears = 1;
    Open();
    WatchPrizes();
    ASSERT_TRUE(PlayUntil([] { return PlayerCell() == MapCell{10, 12}; }));
    EXPECT_FALSE(Live().GetLeaderCharacterData()->IsMaxHP()) << "after the thorns";
    EXPECT_EQ(LiveSave().itemDataList.GetItemCount(escapeCard), 1);

    ASSERT_TRUE(PlayUntil([] { return PlayerCell() == event; }));
    EXPECT_TRUE(Live().GetLeaderCharacterData()->IsMaxHP()) << "after the checkpoint";
    EXPECT_EQ(LiveSave().itemDataList.GetItemCount(escapeCard), 0);

    ASSERT_TRUE(PlayUntil(IsOver));
    ExpectWholeRunCredited();
    // One more frame, after which no job, save lock or paused swipe may be left over from the run.
    pilot.Step();
    EXPECT_FALSE(QuestMainJob::instance());
    EXPECT_FALSE(SaveData::lockSave());
    EXPECT_FALSE(Flick::instance()->isPause());
}

struct Interruption {
    /// The frames from each change of step, prize or lock to the restart.
    int delay;
    // 0 fights the enemy on the way and earns the crown, 1 flees from it and earns a ticket, so
    // both ways to be paid are interrupted.
    int earlierClears;
};

class InterruptedRunTest : public BoardRunTest, public testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedRunTest, ResumesAndLosesNothing) {
    earlierClears = GetParam().earlierClears;
    Open();
    WatchPrizes();
    // A resumed run must keep its seed, or a restart would deal it something new.
    const int seed = Live().randomize;
    // The moments at which the game was already restarted. A resumed run comes by the same moment
    // again, and without this it would be restarted there for ever.
    std::set<std::array<int, 6>> seen;
    ASSERT_TRUE(PlayUntil([&] {
        if (IsOver()) return true;
        // Between the scenes there is no flow to interrupt, so play just goes on.
        if (!SugorokuFlowJob::instance()) return false;
        EXPECT_EQ(Live().randomize, seed);
        const QuestData& kept = QuestDataList::GetCurrentData();
        const std::array<int, 6> moment{PlayerCell().x,
                                        ToInt(Live().sugorokuEvent),
                                        Live().eventStep,
                                        SaveData::lockSave(),
                                        static_cast<int>(kept.getItemList.size()),
                                        ToInt(Live().battleResult)};
        if (!seen.insert(moment).second) return false;
        pilot.Step(GetParam().delay);
        pilot.Restart();
        Staging::PassTerms(pilot);
        // Not done yet: PlayUntil goes on, and Act finds its way from the title back into the run.
        return false;
    }));
    // Each moment but a repeated one led to a restart, so this shows that the run really was
    // broken up finely.
    EXPECT_GT(seen.size(), 50u);
    ExpectWholeRunCredited();
}

INSTANTIATE_TEST_SUITE_P(Delays, InterruptedRunTest,
                         testing::Values(Interruption{0, 0}, Interruption{1, 1}, Interruption{20, 1},
                                         Interruption{130, 0}));

TEST_F(BoardRunTest, AStartAtACheckpointIsPaidOnceEvenAcrossARestart) {
    // A checkpoint kept from an earlier run is what makes the game offer a choice of where to
    // start.
    Open({}, [](SaveData&) { SugorokuSystem::SetKeptBit(checkPoint, PanelBit::checkPoint); });
    const auto payForCheckPoint = [&] {
        PlayUntil([] { return Sight::Take().HasScreen("SelectStartPoint"); });
        for (const char* name : {"leftCursor", "selectButton", "yesButton"}) pilot.Tap(name);
        AwaitGone("QuestMap");
        EXPECT_EQ(PlayerCell(), checkPoint);
        return LiveSave().playerData.Gold();
    };
    // `gold` is read before the lambda runs, as declarators are evaluated in order.
    const int gold = LiveSave().playerData.Gold(), left = payForCheckPoint();
    EXPECT_LT(left, gold);
    pilot.Restart();
    Staging::PassTerms(pilot);
    // The choice is offered again after the restart and made in the same way, but the gold stays
    // at what the first payment left.
    EXPECT_EQ(payForCheckPoint(), left);
}

TEST_F(BoardRunTest, OpeningEveryChestPaysEvenIfTheRoadGaveTheSameThing) {
    Open(start);
    const QuestMaster& quest = Masters().questMaster.Get(questId);
    SugorokuPanelMaster roadside;
    roadside.effect = PanelEffect::Item;
    // The road gives the very item that the chests' reward consists of, so having got it once must
    // not count as having had that reward.
    QuestRewards::GivePrize(quest, roadside, figureTicket);
    // Asks before each mark is set, so it is refused with no chest open and again with one. The
    // buried treasure is not needed.
    for (const MapCell chest : {itemChest, equipChest}) {
        EXPECT_FALSE(QuestRewards::GiveCompletionReward(quest));
        SugorokuSystem::SetKeptBit(chest, PanelBit::getTreasure);
    }
    EXPECT_EQ(QuestRewards::GiveCompletionReward(quest), (Reward{RewardType::Item, figureTicket}));
    EXPECT_FALSE(QuestRewards::GiveCompletionReward(quest));
    // One from the road and one for the chests; the second request above added none.
    EXPECT_EQ(LiveSave().itemDataList.GetItemCount(figureTicket), 2);
}

TEST_F(BoardRunTest, ASealRefusesUntilTheLevelIsClearedOftenEnough) {
    Open(shop);
    pilot.Tap("topRightCursor");
    ASSERT_TRUE(AwaitScreen("SystemMessage"));
    pilot.Tap("okButton");
    AwaitGone("SystemMessage");
    pilot.Step(2);
    EXPECT_EQ(PlayerCell(), shop);
    Swipe(Direction::TopLeft);  // backwards along the other diagonal
    EXPECT_TRUE(pilot.Await("the move", [] { return PlayerCell() == MapCell{12, 12}; }));

    // Open writes this into the save, so it has to be set before the call.
    earlierClears = 2;
    Open(shop);
    pilot.Tap("topRightCursor");
    EXPECT_TRUE(pilot.Await("the move", [] { return PlayerCell() == seal; }));
}

TEST_F(BoardRunTest, TheCompassLooksAheadWhileHeld) {
    Open(start);
    // Lets the map come to rest, as its place is compared exactly once the finger is lifted.
    pilot.Step(90);
    const Node* root = SugorokuMap::instance()->Root();
    const Vec2 home = root->WorldPosition();
    pilot.Press(Sight::Take().Find("advanceDirectionDisplay")->point);
    pilot.Step(60);
    // The map moves left, which brings what lies to the right, towards the goal, into view.
    EXPECT_LT(root->WorldPosition().x, home.x);
    EXPECT_TRUE(root->Find("PanelPathPlain_Dark"));
    EXPECT_TRUE(Flick::instance()->isPause());
    // The arrow stays in sight, but neither a finger on it nor its template binding chooses it.
    const Node* arrow = DirectionSelectJob::instance()->node()->Find("bottomRightCursor");
    EXPECT_TRUE(arrow->IsActiveInScene());
    EXPECT_FALSE(Sight::Take().Find("bottomRightCursor"));
    // Calls the job directly, past any check on touches. The party must still be at the start
    // below.
    DirectionSelectJob::instance()->Click(Direction::BottomRight);

    pilot.Release();
    pilot.Step(60);
    EXPECT_EQ(root->WorldPosition(), home);
    EXPECT_FALSE(root->Find("PanelPathPlain_Dark"));
    EXPECT_FALSE(Flick::instance()->isPause());
    EXPECT_TRUE(DirectionSelectJob::instance());
    EXPECT_EQ(PlayerCell(), start);
    pilot.Tap("bottomRightCursor");
    EXPECT_TRUE(pilot.Await("the move", [] { return PlayerCell() != start; }));
}

TEST_F(BoardRunTest, TheDetailCountsTheCheckpointsReachedAtEveryLevel) {
    constexpr int markedLevel = 2;
    Staging::OpenEmptyMenu(pilot, [](SaveData& save) {
        save.questDataList.GetData(questId, markedLevel)
            .SetBit(checkPoint.x, checkPoint.y, PanelBit::checkPoint);
    });
    // There is no record for the top level yet, so those found further down were made by opening
    // the detail.
    ASSERT_FALSE(LiveSave().questDataList.Find(questId, Define::maxChapter));
    CreatePrefab::CreateMenu("QuestDetail")->GetComponent<QuestDetailJob>()->Initialize(1, questId, false);
    pilot.Step(20);
    for (int level = 1; level <= Define::maxChapter; ++level)
        EXPECT_TRUE(LiveSave().questDataList.Find(questId, level)) << level;
    // The highest level shares its number with the last chapter, hence the name of the limit. The
    // mark was set for level 2 alone and must not show at the others.
    for (int level = 1; level <= Define::maxChapter; ++level) {
        QuestDetailChildJob::instance()->SetLevel(level);
        EXPECT_EQ(QuestDetailChildJob::instance()->node()->Find("checkPoints")->GetComponent<Label>()->Text(),
                  level == markedLevel ? "1" : "0")
            << level;
    }
}

TEST_F(BoardRunTest, ACutSceneGoesOnAfterItsBattleAndPaysOnce) {
    Open(rival);
    const int gold = LiveSave().playerData.Gold();
    // Waits for the exact sum, so a purse of another size never satisfies it and ends as a
    // failure.
    ASSERT_TRUE(PlayUntil([&] { return LiveSave().playerData.Gold() == gold + duelPurse; }));
    pilot.Restart();
    Staging::PassTerms(pilot);
    ASSERT_TRUE(PlayUntil([] { return PlayerCell() == hidden; }));
    EXPECT_EQ(LiveSave().playerData.Gold(), gold + duelPurse);
    EXPECT_EQ(LiveSave().achievementData.GetValue(Goal::TotalWinCount), 1);
}

/// A copy of the test's tables, for a test to change as an update would.
struct TablesOfItsOwn {
    // A copy, because the folder of Tables is shared with the other tests in this program.
    TablesOfItsOwn() { fs::copy(Tables(), folder.path, fs::copy_options::recursive); }

    /// Takes a row out of a table, and gives back how many it took.
    int RemoveRow(const std::string& table, int id) const {
        const fs::path file = folder.path / (table + ".csv");
        std::ifstream in(file);
        std::string kept, line;
        int removed = 0;
        while (std::getline(in, line)) {
            // The comma belongs to the match: without it, id 12 would also take away row 123.
            if (line.starts_with(fmt::format("{},", id))) {
                ++removed;
            } else {
                kept += line + '\n';
            }
        }
        // The table has been read to its end by now, so opening it again may empty it.
        std::ofstream(file) << kept;
        return removed;
    }

    TemporaryFolder folder;
};

// The tables are the first base for a reason: their folder must be there when BoardRunTest is
// given its options, and must still be there while the pilot is taken down.
class UpdatedTablesTest : protected TablesOfItsOwn, public BoardRunTest {
protected:
    UpdatedTablesTest() : BoardRunTest(WithOwnTables()) {}

    // Called while the object is still being built, so it may use nothing but the folder.
    PilotOptions WithOwnTables() const {
        PilotOptions options = BoardOptions();
        options.tables = folder.path;
        return options;
    }

    /// What the result pop-up pays, which its pause saves to be paid again.
    static constexpr int spoil = 37;

    // Asks for the pop-up and for the saved step together, since a restart resumes from the saved
    // step and not from what is on the screen.
    bool PlayToTheResult() {
        return PlayUntil([] {
            return Sight::Take().HasScreen("PopUpBattleResult") &&
                   Saved().sugorokuData.eventStep == BattleStep::Result;
        });
    }

    /// At the result pop-up of a battle, takes the row of its foe away and starts the game again from the
    /// file; gives the foe and what the start told.
    std::pair<int, std::string> RestartWithoutTheFoe() {
        // Call this only at the result pop-up: the foe is read from the saved battle, and the
        // spoils go straight into the tmpSaveData, which must exist.
        const int foe = Saved().battleData.enemyCharacterData->enemyMasterId;
        EXPECT_EQ(RemoveRow("enemymaster", foe), 1);
        GlobalData::Get().tmpSaveData->battleData.stealGold = spoil;
        GlobalData::Get().tmpSaveData->battleData.gotItems = {escapeCard};
        // The title loads the save, and again as it leaves; each drop is told once.
        testing::internal::CaptureStderr();
        pilot.Restart();
        Staging::PassTerms(pilot);
        EXPECT_TRUE(PlayUntil([] { return Engine::Get().SceneName() == "Menu"; }));
        return {foe, testing::internal::GetCapturedStderr()};
    }
};

TEST_F(UpdatedTablesTest, ACutSceneBattleWonBeforeItsFoeWasTakenAwayGoesOnWithItsSceneAndSpoils) {
    using testing::HasSubstr;
    Open(rival);
    const int gold = LiveSave().playerData.Gold();
    const int cards = LiveSave().itemDataList.GetItemCount(escapeCard);
    ASSERT_TRUE(PlayToTheResult());
    // Read before the restart, which clears the foe that the scene called.
    const int called = Live().cutSceneBattleEnemyId;
    const auto [foe, told] = RestartWithoutTheFoe();
    ASSERT_EQ(foe, called);
    EXPECT_THAT(
        told, HasSubstr(fmt::format("savedata.dat: the foe that a cut scene called, enemy {}, is gone, so it "
                                    "is cleared and the scene goes on after its fight\n",
                                    foe)));
    EXPECT_THAT(told, HasSubstr("its win gives its gold and items but no experience\n"));
    // One line for the foe of the scene and one for the experience that is lost; a drop told at
    // both loads would make more.
    EXPECT_EQ(std::ranges::count(told, '\n'), 2) << told;
    ASSERT_TRUE(PlayUntil([] { return PlayerCell() == hidden; }));
    EXPECT_TRUE(Live().isPlay);
    // 37 from the pop-up and 80 from the scene, 117 in all: a spoil paid twice or a purse left out
    // gives another sum.
    EXPECT_EQ(LiveSave().playerData.Gold(), gold + spoil + duelPurse);
    EXPECT_EQ(LiveSave().itemDataList.GetItemCount(escapeCard), cards + 1);
    EXPECT_EQ(LiveSave().achievementData.GetValue(Goal::TotalWinCount), 1);
}

TEST_F(UpdatedTablesTest, ABoardBattleWonBeforeItsFoeWasTakenAwayPaysAndTheRunGoesOn) {
    using testing::HasSubstr;
    // The stubborn enemy, at its last bout, which the party wins.
    Open(MapCell{12, 12}, [](SaveData& save) { save.cutSceneFlagData.Find("bouts").value = 2; });
    const int gold = LiveSave().playerData.Gold();
    const int cards = LiveSave().itemDataList.GetItemCount(escapeCard);
    ASSERT_TRUE(PlayToTheResult());
    ASSERT_EQ(PlayerCell(), stubbornEnemy);
    ASSERT_EQ(Saved().sugorokuData.battleResult, BattleResult::Win);
    const auto [foe, told] = RestartWithoutTheFoe();
    EXPECT_THAT(told,
                HasSubstr(fmt::format("savedata.dat: the saved battle's foe, enemy {} as character", foe)));
    EXPECT_THAT(told, HasSubstr("its win gives its gold and items but no experience\n"));
    // Both parts belong to one line here, as no cut scene was waiting for this fight.
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    ASSERT_TRUE(PlayUntil([] { return PlayerCell() == fledEnemy; }));
    EXPECT_TRUE(Live().isPlay);
    // No scene pays a purse for this enemy, so the spoil alone is added.
    EXPECT_EQ(LiveSave().playerData.Gold(), gold + spoil);
    EXPECT_EQ(LiveSave().itemDataList.GetItemCount(escapeCard), cards + 1);
    EXPECT_EQ(LiveSave().achievementData.GetValue(Goal::TotalWinCount), 1);
}

TEST_F(BoardRunTest, AFallenLeaderEndsTheRun) {
    // Sets the run down just after a lost battle with the leader at 0. Nothing is tapped
    // afterwards; the game has to end the run by itself.
    Open({}, [](SaveData& save) {
        save.sugorokuData.isStartup = false;
        save.sugorokuData.sugorokuEvent = EventType::Event;
        save.sugorokuData.eventStep = BattleStep::Result;
        save.sugorokuData.battleResult = BattleResult::Lose;
        save.sugorokuData.GetLeaderCharacterData()->SetHP(0);
        SugorokuSystem::SetPlayerCell(stubbornEnemy);
    });
    ASSERT_TRUE(pilot.Await("the game over", IsOver));
    EXPECT_FALSE(LiveSave().questInfoList.IsClear(questId));
}

TEST_F(BoardRunTest, ATutorialPausesSwipesOnlyWhileItPoints) {
    for (const bool hasRun : {false, true}) {
        Open({}, [hasRun](SaveData& save) {
            // Swaps the run that Open made for one on quest 1. It is placed by its position
            // fields, and no cell is passed, so Open does not wait for a prompt.
            save.sugorokuData = {.isPlay = true,
                                 .questId = 1,
                                 .chapterId = 1,
                                 .questLevel = 1,
                                 .sugorokuPosX = 12,
                                 .sugorokuPosY = 14,
                                 .party = {1}};
            if (hasRun) save.turorialData.EndTutorial(TutorialData::TutorialType::Figure);
            save.achievementData.Repair();
        });
        ASSERT_TRUE(PlayUntil([] { return DirectionSelectJob::instance(); }));
        pilot.Step(30);
        // With the Figure tutorial already ended nothing points at the arrows, and swipes must be
        // free.
        EXPECT_EQ(Flick::instance()->IsPausedBy(Flick::PauseType::Tutorial), !hasRun);
    }
}

TEST(RouteTest, ASwipeCountsAlongEitherOfferedDiagonal) {
    using enum Flick::DirDigit;
    using Heading = QuestMaster::Direction;
    // Up offers the top left and the top right way. A swipe to the lower right lies on the top
    // left diagonal and so picks that one: the line counts, not which way along it the finger
    // went. A level swipe lies on neither and gives None.
    EXPECT_EQ(Route::OfSwipe(Heading::Up, RightDown), Direction::TopLeft);
    EXPECT_EQ(Route::OfSwipe(Heading::Up, RightUp), Direction::TopRight);
    EXPECT_EQ(Route::OfSwipe(Heading::Down, RightUp), Direction::BottomLeft);
    EXPECT_EQ(Route::OfSwipe(Heading::Left, RightDown), Direction::TopLeft);
    EXPECT_EQ(Route::OfSwipe(Heading::Right, LeftUp), Direction::BottomRight);
    EXPECT_EQ(Route::OfSwipe(Heading::Right, Right), Direction::None);
}

TEST(RouteTest, RoughGroundOpensToItsOwnAbilityAlone) {
    using enum CharacterMaster::AbilityType;
    SugorokuPanelMaster ground;
    ground.effect = PanelEffect::NoMove;
    // No ability is named by effectParam yet. With 2 the ground opens to MoveMagma and still not
    // to MoveForest.
    EXPECT_FALSE(Route::CanEnter(&ground, RecoverPanel));
    ground.effectParam = 2;
    EXPECT_TRUE(Route::CanEnter(&ground, MoveMagma));
    EXPECT_FALSE(Route::CanEnter(&ground, MoveForest));
    // A cell without a panel is closed whatever the ability.
    EXPECT_FALSE(Route::CanEnter(nullptr, MoveMagma));
}

}  // namespace
}  // namespace Ombrisel2
