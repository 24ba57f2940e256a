#pragma once

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "data/save/BattleStep.h"
#include "questboard/board/QuestMainJob.h"
#include "questboard/board/SugorokuSystem.h"

namespace Ombrisel2 {

/// The board's turn loop: a pass either asks for a direction and moves the piece, or runs one stage of the
/// event of the panel under it.
///
/// The game can be saved between any two frames and resumed from there, so nothing that decides the next
/// stage is kept in memory. A routine reads `SugorokuData::eventStep`, does that stage, and writes the next
/// step in the same frame as whatever the stage gives or takes. A stage that cannot do so holds the save
/// lock.
class SugorokuFlowJob : public GameBehaviour<SugorokuFlowJob> {
public:
    // BoardShows.cpp
    /// The landing animation of a panel, on which a prize may be shown.
    static Routine PlayFieldAnimation(int itemId = 0, QuestMaster::TreasureType chestType = {});
    static Routine PlayFieldAnimation(MapCell cell, int itemId, QuestMaster::TreasureType chestType,
                                      bool noWait);
    /// What the panel under the piece, or else the one ahead, does before the piece arrives.
    static Routine PlayFieldBeforeAnimation(bool currentPanel);

    Routine Start() override;
    void OnDestroy() override;

private:
    static SugorokuMap& Map() { return *SugorokuMap::instance(); }
    static SugorokuChara& MainChara() { return *QuestMainJob::instance()->sugorokuChara(); }
    static const QuestMaster& Quest() { return QuestMainJob::instance()->questMaster(); }
    static const SugorokuPanelMaster& Panel() { return *Map().GetCurrentPanelMaster(); }
    static const SugorokuMaster& Row() { return *Map().GetCurrentSugorokuMaster(); }

    // SugorokuFlowJob.cpp
    bool OnBack();
    void LendBoardToCutScenes();
    /// What keeps the saved run from going on on this board, if anything.
    static std::optional<std::string> FindMisfit();
    /// Ends the run for what keeps it from going on, and tells it.
    static Routine EndRunFor(std::string misfit);
    static Routine Startup();
    static Routine BeginRun();
    static Routine SugorokuMain();
    static Routine EventPass();
    static Routine ResumeCutScene();
    static Routine Dispatch(PanelEffect effect);
    static void EndEvent();
    static void EndMove();
    static void SetCurrentPanelNaviText();
    static void SetCurrentBG();
    static void PlayCurrentBGM();
    static void DefaultCharaFlip();
    static void EnemyFlip();
    static void CheckTutorial();

    // BoardMove.cpp
    static Routine DirectionSelectSequence();
    static Routine CharaMoveSequence();
    static Routine AppearMap();
    static Routine Hop(Vec3 from, MapCell fromCell, bool sliding);
    static bool IsForceMove();
    static void SetCharaFlip();

    // BoardBattle.cpp
    static Routine EnemySequence();
    static Routine BattleSequence(int enemyId, bool isBoss, bool fromCutScene);
    static Routine SetUpBattle(int enemyId, bool isBoss, bool fromCutScene);
    static Routine AskToFight(bool fromCutScene);
    static Routine LeaveForBattle();
    static Routine SettleBattle(bool fromCutScene);
    static int CurrentEnemyId();
    static bool HasPartyFallen();
    static bool IsPrologueAndNonClear();
    static Routine RecoverForPrologue();
    static Routine GameOver();

    // BoardGoal.cpp
    static Routine GoalSequence();
    static Routine ClearQuest();

    // PanelEvents.cpp
    static Routine NoneSequence();
    static Routine NoneSequence2();
    static Routine TreasureSequence();
    static Routine BurriedTreasureSequence();
    static Routine ItemSequence();
    static Routine DamageSequence();
    static Routine RecoverSequence();
    static Routine InfoSequence();
    static Routine WarpSequence();
    static Routine ShopSequence();
    static Routine BlacksmithSequence();
    static Routine CheckPointSequence();
    static Routine OfferHealing();
    static Routine QuestInfoSequence();

    // BoardShows.cpp
    /// The quest's opening, or else its ending, which is only noted for the world map.
    static Routine PlayCutScene(bool isStart);
    /// The cut scene of that kind of the piece's cell, or else a given one, which plays once to a save.
    static Routine PlayCutScene(SugorokuMaster::CutScene kind, int fixedCutSceneID = 0);
    static Routine PlayCutScene(int cutSceneId, int subId, int startIndex);
    static Routine ShowCutScene(int cutSceneId, int subId = fromTheTop, int startIndex = 0);
    static void PlayAfterMoveAnimation();
    static Routine Transition(std::string name);
    static Routine SelectStartPoint();

    /// As a cut scene's section: none.
    static constexpr int fromTheTop = -1;

    BackHandler back;
};

}  // namespace Ombrisel2
