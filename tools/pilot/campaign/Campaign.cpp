#include "pilot/campaign/Campaign.h"

#include <algorithm>
#include <chrono>
#include <set>

#include <fmt/ranges.h>

#include "battle/BattleRoot.h"
#include "battle/view/BattleResult.h"
#include "core/dialog/PopupManager.h"
#include "data/global/GlobalData.h"
#include "flow/map/WorldMapJob.h"
#include "pilot/Duel.h"
#include "pilot/Sight.h"
#include "pilot/campaign/Chores.h"
#include "questboard/board/DirectionSelectJob.h"
#include "questboard/board/SugorokuSystem.h"
#include "shell/cutscene/CutSceneJob.h"

namespace Ombrisel2 {
namespace {

using Strategy::Errand;

/// How long it waits before it looks again.
constexpr int glanceFrames = 12;
/// So long with no hop, move or new run is a stall.
constexpr int64_t patienceFrames = 40'000;
constexpr int mostRuns = 400;
constexpr Vec2 emptySky{180, 30};
/// A lazy player's bound when none is given: a little more than a diligent one takes for the whole adventure.
constexpr int64_t lazyFrames = 2'500'000;

/// Battles fought and won.
struct Score {
    int battles = 0, won = 0;

    void Add(bool win) {
        ++battles;
        won += win;
    }
    Json ToJson() const { return {{"battles", battles}, {"won", won}}; }
};

/// How one chapter went, while it was the newest.
struct Tally {
    Score all;
    /// Each chapter's boss in its own chapter, the bosses met again elsewhere, the rival, the other guards of
    /// goals, and the road.
    Score bosses, rematches, rivals, guards, road;
    /// By the enemy's id.
    std::map<int, Score> byBoss;
    int runs = 0, failedRuns = 0, replays = 0;
    /// By the quest's id.
    std::map<int, int> failures;
};

constexpr int firstBoss = 11, lastBoss = 19, rival = 24;
/// The enemies of chapter c are numbered from 100c, and its boss is 100c + 50.
constexpr int bossNumber = 50;

bool DiffersInUnitsOrWeapons(const TroopData& present, const TroopData& wanted) {
    return present.FigureCountAll() != wanted.FigureCountAll() ||
           std::ranges::any_of(wanted.troopData, [&](const TroopFigureData& want) {
               const TroopFigureData has =
                   present.Find(want.figureId) ? *present.Find(want.figureId) : TroopFigureData();
               return has.figureCount != want.figureCount ||
                      (want.equipId > 0 && has.equipId != want.equipId);
           });
}

/// Looks at the screen and does the next thing. It remembers little, so a restart may come between any two.
class Adventurer {
public:
    Adventurer(Pilot& pilot, const CampaignOptions& options)
        : pilot(pilot),
          options(options),
          dice(options.seed),
          frameLimit(options.mostFrames != 0 || !options.lazy ? options.mostFrames : lazyFrames) {}

    void Play() {
        PlanRestart();
        // A game that ended itself, as for a save that it cannot read, has no frame left to play.
        while (!done && pilot.Errors().empty() && !pilot.HasQuit()) {
            if (frameLimit != 0 && pilot.Frames() >= frameLimit) return Stop("frames");
            Act();
            WatchBattle();
            WatchProgress();
            RestartIfDue();
        }
    }

    Json Report() const {
        Json byChapter = Json::array();
        int battles = 0, won = 0;
        for (const auto& [chapter, tally] : tallies) {
            battles += tally.all.battles;
            won += tally.all.won;
            Json byBoss = Json::object();
            for (const auto& [enemyId, score] : tally.byBoss)
                byBoss[std::to_string(enemyId)] = score.ToJson();
            Json failures = Json::object();
            for (const auto& [questId, count] : tally.failures) failures[std::to_string(questId)] = count;
            byChapter.push_back({{"chapter", chapter},
                                 {"battles", tally.all.battles},
                                 {"won", tally.all.won},
                                 {"bosses", tally.bosses.ToJson()},
                                 {"rematches", tally.rematches.ToJson()},
                                 {"rivals", tally.rivals.ToJson()},
                                 {"guards", tally.guards.ToJson()},
                                 {"road", tally.road.ToJson()},
                                 {"by_boss", byBoss},
                                 {"runs", tally.runs},
                                 {"failed_runs", tally.failedRuns},
                                 {"replays", tally.replays},
                                 {"failures", failures}});
        }
        Json report{{"cleared", Cleared()}, {"chapter", Chapter()},     {"battles", battles},   {"won", won},
                    {"restarts", restarts}, {"frames", pilot.Frames()}, {"chapters", byChapter}};
        if (stuck) report["stuck"] = *stuck;
        return report;
    }

private:
    static int Chapter() { return GlobalData::IsDoneLoad() ? LiveSave().playerData.UnlockChapter() : 0; }

    /// What a battle or a run counts toward: the newest chapter, which the next one opens, or once the last
    /// main quest is cleared, the time after the ending, one past the last chapter.
    static int Stage() {
        int lastMain = 0;
        for (const QuestMaster& quest : Masters().questMaster) {
            if (quest.questType == QuestMaster::QuestType::Main) lastMain = std::max(lastMain, quest.ID);
        }
        const bool isOver = lastMain != 0 && LiveSave().questInfoList.IsClear(lastMain);
        return Chapter() + (isOver ? 1 : 0);
    }

    static int64_t Cleared() {
        // A game that ended at start, for data that it could not read, has cleared nothing.
        if (!GlobalData::IsDoneLoad()) return 0;
        return std::ranges::count_if(LiveSave().questInfoList.questInfo, &QuestInfo::isClear);
    }

    void Act() {
        if (BattleRoot::instance()) return Fight();
        const Sight sight = Sight::Take();
        if (sight.scene == "Title") {
            if (!TapAny(sight, {"agreeButton", "startButton"})) pilot.Step(glanceFrames);
            return;
        }
        if (Photograph(sight)) return;
        if (TapAny(sight, {"okButton", "nextButton", "PanelDetail12/button", "answer0"})) return;
        if (sight.Find("yesButton")) return Answer(sight);
        if (CutSceneJob::instance()) return ReadOn();
        if (sight.Find("battleButton")) return ChooseFighter(sight);
        if (sight.HasScreen("ShopMenu") && sight.Find("buyButton")) return chores.StockUp();
        if (sight.HasScreen("BlacksmithMenu") && TapAny(sight, {"backButton"})) return;
        if (sight.HasScreen("SelectStartPoint") && TapAny(sight, {"selectButton"})) return;
        if (sight.Find("advanceDirectionDisplay") && sight.Find("menuButton")) return Walk();
        if (sight.HasScreen("WorldMap") && sight.Find("menuButton") && IsMapAtRest()) return SetOut();
        if (errand && sight.HasScreen("CharaSelect")) return chores.ChooseParty(Strategy::BestParty());
        if (errand && sight.HasScreen("QuestDetail")) return chores.ChooseLevel(errand->level);
        if (errand && TapAny(sight, {fmt::format("quest{}", errand->questId)})) return;
        pilot.Step(glanceFrames);
    }

    bool TapAny(const Sight& sight, std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            if (const std::optional<Control> control = sight.Find(name)) {
                pilot.TapAt(control->point);
                pilot.Step(dice.Range(glanceFrames, 3 * glanceFrames));
                return true;
            }
        }
        return false;
    }

    void ReadOn() {
        pilot.TapAt(emptySky);
        pilot.Step(glanceFrames);
    }

    /// It takes every offer that it can pay for.
    void Answer(const Sight& sight) {
        const auto where = std::pair(LiveSave().sugorokuData.moveCount, runs);
        offersHere = std::exchange(lastOffer, where) == where ? offersHere + 1 : 1;
        constexpr int mostOffers = 3;
        TapAny(sight, {offersHere <= mostOffers ? "yesButton" : "noButton"});
    }

    void Fight() {
        if (CutSceneJob::instance()) return ReadOn();
        if (BattleResult::instance()) {
            const Sight sight = Sight::Take();
            if (Photograph(sight) || TapAny(sight, {"okButton"})) return;
        }
        if (!Duel::IsPlayersTurn()) return pilot.Step(glanceFrames);
        pilot.Step(2);
        if (const std::string fault = Duel::Disagreement(); !fault.empty())
            Log::Error("The battle shows {} wrongly", fault);
        if (!options.shots.empty() && BattleRoot::Data().currentTurn > 6) Photograph(Sight::Take());
        Duel::PlayBestMove(pilot);
    }

    void WatchBattle() {
        if (!GlobalData::IsDoneLoad()) return;
        const bool isBattle = LiveSave().sugorokuData.isBattle;
        if (!std::exchange(inBattle, isBattle) || isBattle) return;
        interrupted = false;
        const bool won = LiveSave().sugorokuData.battleResult == SugorokuData::BattleResult::Win;
        const BattleData& battle = LiveSave().battleData;
        const int enemyId = battle.enemyCharacterData ? battle.enemyCharacterData->enemyMasterId : 0;
        const int leader = battle.enemyCharacterData ? battle.enemyCharacterData->characterId : 0;
        const int questChapter = LiveSave().sugorokuData.questId / 100 + 1;
        Tally& tally = tallies[Stage()];
        tally.all.Add(won);
        lostInRun = won ? lostInRun : lostInRun + 1;
        if (enemyId % 100 == bossNumber && enemyId / 100 == questChapter) {
            tally.bosses.Add(won);
            tally.byBoss[enemyId].Add(won);
        } else if (leader >= firstBoss && leader <= lastBoss) {
            tally.rematches.Add(won);
        } else {
            (leader == rival ? tally.rivals : battle.isBoss ? tally.guards : tally.road).Add(won);
        }
    }

    void ChooseFighter(const Sight& sight) {
        const std::vector<CharacterData*> party = LiveSave().sugorokuData.GetCharacterData();
        const std::string fittest =
            std::ranges::max(party, {}, &CharacterData::hp)->GetCharacterMaster()->GetName();
        for (size_t i = 0; i < party.size() && std::ranges::count(Sight::Take().texts, fittest) == 0; ++i) {
            TapAny(sight, {"charaChangeButtonRight"});
        }
        TapAny(sight, {"battleButton"});
    }

    void Walk() {
        pilot.Step(glanceFrames);
        if (!DirectionSelectJob::instance() || IsPopupShown()) return;
        if (const auto use = Strategy::DueItem()) return chores.Use(*use);
        const MapCell step = SugorokuSystem::Neighbour({}, Strategy::ChooseWay(dice));
        const char* arrow = step.y < 0 ? (step.x < 0 ? "topLeftCursor" : "topRightCursor")
                                       : (step.x < 0 ? "bottomLeftCursor" : "bottomRightCursor");
        if (dice.Range(0, 2) == 0 && TapAny(Sight::Take(), {arrow})) return;
        constexpr Vec2 from{180, 200};
        pilot.Drag(from, from + 70.0f * Vec2(step.x, step.y));
        pilot.Step(3 * glanceFrames);
    }

    /// A scene that lacks its pop-up manager is the game's to refuse, in a frame of its own.
    static bool IsPopupShown() {
        const PopupManager* popups = PopupManager::instance();
        return popups && popups->IsPopup();
    }

    /// Rewards and scenes follow one another on the map with a frame between them.
    bool IsMapAtRest() {
        for (int i = 0; i < glanceFrames; ++i, pilot.Step()) {
            const WorldMapJob* map = WorldMapJob::instance();
            if (!map || !map->enableButton() || IsPopupShown() || CutSceneJob::instance()) return false;
        }
        return true;
    }

    void SetOut() {
        JudgeLastRun();
        CheckRewards();
        done = options.until != 0 ? LiveSave().questInfoList.IsClear(options.until)
                                  : Cleared() == std::ssize(Strategy::EveryQuest());
        if (done) return;
        if (const auto use = Strategy::DueItem()) return chores.Use(*use);
        for (const CharacterData& character : LiveSave().characterDataList.characterData) {
            if (options.lazy) break;
            const TroopData wanted = Strategy::BestTroop(character);
            if (DiffersInUnitsOrWeapons(character.troopData, wanted))
                return chores.Rebuild(character, wanted);
        }
        const bool tooLong = options.lazy && runs > mostRuns;
        if (tooLong || (options.giveUpAfter != 0 && runsInVain >= options.giveUpAfter)) return Stop("runs");
        errand = Strategy::NextErrand(setbacks);
        if (const int ticket = Strategy::TicketFor(*errand);
            ticket != 0 && LiveSave().itemDataList.GetItemCount(ticket) == 0) {
            return chores.BuyWithCrystals(ticket);
        }
        clearsBefore = LiveSave().questInfoList.GetClearCount(errand->questId);
        chapterBefore = Stage();
        TapAny(Sight::Take(), {fmt::format("chapter{}", errand->chapterId)});
    }

    /// However often it was interrupted, a cleared quest has given its figure and its crown, every chest that
    /// is marked as opened has given a prize, and every figure or piece of equipment given is still held.
    static void CheckRewards() {
        SaveData& save = LiveSave();
        for (const Errand first : Strategy::EveryQuest()) {
            const QuestMaster& quest = Masters().questMaster.Get(first.questId);
            if (!save.questInfoList.IsClear(quest.ID)) continue;
            const bool lacksFigure =
                quest.rewardType == RewardType::Figure && !save.unlockFigureData.IsUnlock(quest.rewardId);
            const bool lacksCrown = quest.crown != 0 && save.questInfoList.GetCrownCount(quest.ID) == 0;
            if (lacksFigure || lacksCrown)
                Log::Error("Quest {} is cleared, and its reward is not held", quest.ID);
        }
        int markedChests = 0;
        for (const QuestData& level : save.questDataList.questData) {
            const int mapId = Masters().questMaster.Get(level.questId).sugorokuMapId;
            Masters().questMapMasterList.TryLoadAtOnce(mapId);
            Masters().sugorokuMasterList.TryLoadAtOnce(mapId);
            for (const int index : SugorokuMaster::GetTreasureListCount(mapId, level.questLevel)) {
                const MapCell cell = QuestMapMaster::CellOf(index);
                markedChests += level.IsBit(cell.x, cell.y, QuestPanelInfo::PanelInfoBit::getTreasure);
            }
            for (const QuestGetItem& prize : level.getItemList) {
                const bool lost =
                    (prize.itemType == RewardType::Figure && !save.unlockFigureData.IsUnlock(prize.itemId)) ||
                    (prize.itemType == RewardType::Equip && !save.equipDataList.HaveEquip(prize.itemId));
                if (lost)
                    Log::Error("Quest {} gave {} {}, and it is not held", level.questId,
                               ToInt(prize.itemType), prize.itemId);
            }
        }
        // Each chest's prize is counted in the same frame as it is given; a buried one is not a chest.
        const int prizes = save.achievementData.GetValue(AchievementMaster::GoalType::TotalChest);
        if (markedChests > prizes)
            Log::Error("{} chests are marked as opened, and only {} gave a prize", markedChests, prizes);
    }

    void JudgeLastRun() {
        if (!std::exchange(wasOnBoard, false) || !errand) return;
        const bool cleared = LiveSave().questInfoList.GetClearCount(errand->questId) > clearsBefore;
        runsInVain = clearsBefore == 0 && cleared ? 0 : runsInVain + 1;
        lostInRun = 0;
        Tally& tally = tallies[chapterBefore];
        ++tally.runs;
        tally.failedRuns += !cleared;
        if (!cleared) ++tally.failures[errand->questId];
        tally.replays += clearsBefore > 0;
        Log::Info("Quest {} at level {} is {}", errand->questId, errand->level,
                  cleared ? "cleared" : "failed");
        // Whatever was too hard is worth another try after a success.
        if (cleared) {
            for (auto& [other, count] : setbacks) count = std::max(count - 1, 0);
        }
        setbacks[*errand] += 2;
        if (++runs > mostRuns && !options.lazy)
            Log::Error("The adventure is not finished after {} runs", mostRuns);
    }

    /// Stops trying, after too many runs that opened nothing new or too many frames, and says where.
    void Stop(const char* reason) {
        done = true;
        Json open = Json::array();
        for (const Errand first : Strategy::EveryQuest()) {
            if (first.chapterId == Chapter() && !LiveSave().questInfoList.IsClear(first.questId) &&
                Masters().questMaster.Get(first.questId).IsUnlock())
                open.push_back(first.questId);
        }
        const SugorokuData& run = LiveSave().sugorokuData;
        const BattleData& battle = LiveSave().battleData;
        stuck = Json{{"reason", reason},
                     {"chapter", Chapter()},
                     {"open_quests", open},
                     {"last_quest", errand ? errand->questId : 0},
                     {"last_level", errand ? errand->level : 0},
                     {"on_board", run.isPlay},
                     {"cell", {run.sugorokuPosX, run.sugorokuPosY}},
                     {"last_enemy", battle.enemyCharacterData ? battle.enemyCharacterData->enemyMasterId : 0},
                     {"battles_lost_in_run", lostInRun},
                     {"runs", runs},
                     {"runs_in_vain", runsInVain},
                     {"wren_rank", LiveSave().characterDataList.GetCharacterData(1)->rank},
                     {"screens", Sight::Take().screens}};
        Log::Info("Stuck in chapter {} ({})", Chapter(), reason);
        if (!options.lazy) Log::Error("The adventure is stuck in chapter {}", Chapter());
    }

    void WatchProgress() {
        if (!GlobalData::IsDoneLoad()) return;
        const SugorokuData& run = LiveSave().sugorokuData;
        wasOnBoard = wasOnBoard || run.isPlay;
        const std::array now{runs, run.moveCount,
                             BattleRoot::instance() ? BattleRoot::Data().currentTurn : -1};
        if (std::exchange(progress, now) != now) {
            progressFrame = pilot.Frames();
            restartsInVain = 0;
        }
        if (pilot.Frames() - progressFrame < patienceFrames) return;
        Log::Error("Stalled in quest {} at {}, {}, step {}, with {}", run.questId, run.sugorokuPosX,
                   run.sugorokuPosY, run.eventStep, Sight::Take().screens);
    }

    /// A cut scene or a result also begins anew, so the gaps grow for as long as restarts undo all progress.
    void PlanRestart() {
        restartFrame = pilot.Frames() + dice.Range(1, 2 * options.restartEvery * (1 + restartsInVain / 2));
    }

    void RestartIfDue() {
        if (done || options.restartEvery == 0 || pilot.Frames() < restartFrame || !GlobalData::IsDoneLoad())
            return;
        // A battle begins anew after a restart, so it would never end if each were interrupted again.
        // One that fell due during a long chore is dropped, or the end of that chore would never be passed.
        const bool isStale = pilot.Frames() - restartFrame > 10 * glanceFrames;
        PlanRestart();
        if (isStale) return;
        if (inBattle && std::exchange(interrupted, true)) return;
        pilot.Restart();
        ++restarts;
        ++restartsInVain;
    }

    /// By the chapter and the frontmost screen that is not always there.
    static std::string NameOf(Sight sight) {
        std::erase_if(sight.screens, [](const std::string& screen) {
            return screen == "Global" || screen.ends_with("Bar");
        });
        return fmt::format("{}-{}", Chapter(), sight.screens.empty() ? sight.scene : sight.screens.back());
    }

    /// Whether it took a picture, for which it let the screen settle.
    bool Photograph(const Sight& sight) {
        if (options.shots.empty()) return false;
        const std::string name = NameOf(sight);
        if (!photographed.insert(name).second) return false;
        pilot.Step(4 * glanceFrames);
        std::filesystem::create_directories(options.shots);
        return pilot.Shot(options.shots / fmt::format("{:03}-{}.png", photographed.size(), name));
    }

    Pilot& pilot;
    const CampaignOptions& options;
    Chores chores{pilot};
    RandomGenerator dice;
    const int64_t frameLimit;
    bool done = false;

    std::optional<Errand> errand;
    int clearsBefore = 0, chapterBefore = 0;
    bool wasOnBoard = false;
    std::map<Errand, int> setbacks;
    std::pair<int, int> lastOffer;
    int offersHere = 0;

    std::map<int, Tally> tallies;
    int runs = 0;
    /// Runs in a row that cleared no new quest.
    int runsInVain = 0;
    int lostInRun = 0;
    std::optional<Json> stuck;
    /// About the battle under way.
    bool inBattle = false, interrupted = false;
    int restartsInVain = 0;
    int restarts = 0;
    int64_t restartFrame = 0;
    std::array<int, 3> progress{};
    int64_t progressFrame = 0;
    std::set<std::string> photographed;
};

}  // namespace

Json PlayCampaign(Pilot& pilot, const CampaignOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    Adventurer adventurer(pilot, options);
    adventurer.Play();
    if (!options.shots.empty()) pilot.Shot(options.shots / "last.png");
    Json report = adventurer.Report();
    pilot.Quit();
    report["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

}  // namespace Ombrisel2
