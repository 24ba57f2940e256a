/*
 * Drives a quest run on the board. Start checks that the saved run still fits the board, sets up
 * the screen and then repeats passes for as long as it lives. The saved event type decides whether
 * a pass asks for a direction or handles the panel under the piece. EndMove and EndEvent switch
 * between the two and put the step back to 0, so the next kind of pass begins at its first stage.
 * Cut scenes may break in with a battle, which EventPass handles before the panel's own effect.
 */
#include "questboard/flow/SugorokuFlowJob.h"

#include "core/dialog/PopupManager.h"
#include "core/input/Flick.h"
#include "core/input/PressFF.h"
#include "core/service/GameAnalytics.h"
#include "core/sound/BGMPlayer.h"
#include "engine/routine/Stream.h"
#include "questboard/board/BGManager.h"
#include "questboard/info/QuestInfoWindowJob.h"
#include "shell/FlowSeams.h"
#include "shell/bar/NaviJob.h"
#include "shell/bar/TutorialCursor.h"
#include "shell/cutscene/CutSceneBoard.h"

namespace Ombrisel2 {

using namespace SugorokuSystem;
using EventType = SugorokuData::SugorokuEventType;

namespace {

constexpr char backActionName[] = "Ombrisel2.Game.Menu.Sugoroku.SugorokuFlowJob";
constexpr float secondsBeforeStart = 2;

/// Where the troop editor is taught, and whom the player is to add to whose troop.
constexpr struct {
    int questId = 1;
    int questLevel = 1;
    std::array<MapCell, 2> cells{{{12, 14}, {14, 16}}};
    int characterId = 1;
    int figureId = 2;
} figureLesson;

bool IsCutSceneBattlePending() {
    return Run().cutSceneCommand == SugorokuData::CutSceneCommand::Battle;
}

}  // namespace

Routine SugorokuFlowJob::Start() {
    back.Set(backActionName, [this] { return OnBack(); });
    LendBoardToCutScenes();
    // Swipes stop while the cursor points, under a pause type of their own, so that lifting this
    // pause leaves those held for other reasons.
    EveryFrame(this).Select(&TutorialCursor::IsPointing).OnChange().Subscribe([](bool pointing) {
        Flick::Pause(pointing, Flick::PauseType::Tutorial);
    });
    // The board was redrawn since the run was saved.
    if (const std::optional<std::string> misfit = FindMisfit()) {
        co_yield EndRunFor(*misfit);
        co_return;
    }

    co_yield Startup();
    while (true) co_yield SugorokuMain();
}

Routine SugorokuFlowJob::EndRunFor(std::string misfit) {
    // As a return to the map would end it; the player hears of it where the log is off.
    Log::Record(Log::Level::Warning, misfit);
    Log::Tell("{}", misfit);
    return flowSeams.gotoMapSelect();
}

std::optional<std::string> SugorokuFlowJob::FindMisfit() {
    // Has to be asked before Startup, which sets the navi text through Panel(), and that
    // dereferences this pointer.
    if (!Map().GetCurrentPanelMaster())
        return fmt::format("the piece stands on no panel of quest {}, so the run ends", Run().questId);
    // The save is checked for this where the board's files are there as it loads, but downloaded ones come
    // later, and a cell's event may have brought the piece where no way is left.
    const bool isToChoose = !Run().isStartup && Run().sugorokuEvent == EventType::Move;
    const auto panelAt = [](MapCell cell) { return Map().GetPanelMaster(cell.x, cell.y); };
    const CharacterMaster& leader = Masters().characterMaster.Get(Run().party[0]);
    // A way on matters only when the next pass asks for a direction. A run saved in the middle of
    // an event on a dead end passes here, since the event comes first.
    if (isToChoose && !BoardWays::HasWayOn(Quest().direction, PlayerCell(), panelAt, leader.ability)) {
        return fmt::format("the piece has no way on from its cell of quest {}, so the run ends",
                           Run().questId);
    }
    return std::nullopt;
}

void SugorokuFlowJob::OnDestroy() {
    GameBehaviour::OnDestroy();
    back.Erase();
    // The gameOver function holds this object's pointer, so the board must not keep it once the
    // object is gone.
    cutSceneBoard = {};
    // The run can be left in the middle of a stage that holds the lock, such as the choice of a
    // start point, and saving would then stay blocked.
    if (GlobalData::Exists()) SaveData::SetLockSave(false);
    PressFF::SetPause(true);
    for (const auto tutorial : {TutorialCursor::Type::Equip, TutorialCursor::Type::Figure}) {
        TutorialCursor::CloseCursor(tutorial);
    }
    using enum Flick::PauseType;
    for (const auto pause : {Sugoroku, Tutorial, CompassPress, QuestMapPress}) Flick::Pause(false, pause);
}

void SugorokuFlowJob::LendBoardToCutScenes() {
    cutSceneBoard.isPieceFlipped = [] { return MainChara().IsFlip(); };
    cutSceneBoard.piece = [] { return MainChara().mainChara.get(); };
    cutSceneBoard.gameOver = [this] {
        // The loop must not go on to the panel's event meanwhile.
        StopAllRoutines();
        StartRoutine(GameOver());
        // GameOver already runs on this object, so the cut scene gets an empty routine and has
        // nothing to wait for.
        return Routine();
    };
}

bool SugorokuFlowJob::OnBack() {
    // The key belongs to a message that it closes, and to the main menu's screens, which hide its button.
    if (PopupManager::Required().IsPopup() || !NaviJob::Required().MenuDisp()) return false;
    // The window opens only while the run is at step 0 of a move. A second window, a move under
    // way and a panel's event all decline the key.
    if (QuestInfoWindowJob::instance() || EventStep() != 0 || Run().sugorokuEvent != EventType::Move)
        return false;
    StartRoutine(QuestInfoSequence());
    return true;
}

// This is no coroutine: the setup happens at the call itself, and the caller waits only for the
// routine that is returned.
Routine SugorokuFlowJob::Startup() {
    BGManager::Required().Reset();
    NaviJob::Required().SetBackDisp(false);
    // OnBack declines the key while the menu is hidden, so the quest window cannot open over the
    // setup.
    NaviJob::Required().SetMenuDisp(false);
    SetCurrentPanelNaviText();
    DefaultCharaFlip();
    SetCurrentBG();
    PlayCurrentBGM();
    PressFF::SetPause(false);
    if (Run().isStartup) return BeginRun();

    MainChara().SetParent(PlayerCell().x, PlayerCell().y, false);
    return PlayFieldAnimation();
}

Routine SugorokuFlowJob::BeginRun() {
    GameAnalytics::QuestPlay(Run().chapterId, Run().questId);
    QuestDataList::GetCurrentData().isNew = false;
    LiveSave().questInfoList.SetNew(Run().questId, false);
    LiveSave().chapterDataList.SetNew(Run().chapterId, false);
    co_yield WaitForSeconds(secondsBeforeStart);

    // A restart asks for the start point again, so it must not keep the payment.
    SaveData::SetLockSave(true);
    co_yield SelectStartPoint();
    // Startup drew the background before the start point was chosen, so it is set again for the
    // panel picked.
    SetCurrentBG();
    co_yield Transition("Transition_QuestStart");
    co_yield PlayCutScene(true);
    // Nothing waits between here and the unlocking. The first save let through therefore has the
    // start behind it and the start panel's event due, while a restart from an earlier one still
    // finds isStartup set and comes back to BeginRun.
    Run().isStartup = false;
    EndMove();
    SaveData::SetLockSave(false);
}

Routine SugorokuFlowJob::SugorokuMain() {
    switch (Run().sugorokuEvent) {
        case EventType::Move: return DirectionSelectSequence();
        case EventType::Event: return EventPass();
    }
    return WaitForSeconds(0);
}

Routine SugorokuFlowJob::EventPass() {
    // Called for what it creates, not for its result: the quest map asks GetPanelInfo whether a
    // cell has been reached.
    QuestDataList::GetCurrentData().GetOrCreatePanelInfo(PlayerCell().x, PlayerCell().y);
    SetCurrentPanelNaviText();
    SetCurrentBG();

    const MapCell cell = PlayerCell();
    const SugorokuPanelMaster& panel = Panel();
    // EndEvent sets the End bit on the cell. With a playCount of 1 a second visit therefore skips
    // the cut scenes and the tutorial and gets None2 in place of the panel's effect; with another
    // count the event runs again.
    const bool isSpent = panel.playCount == 1 && IsRunBit(cell, PanelBit::End);
    if (!isSpent) {
        // An event of several stages comes through here once for each of them, and the cut scenes
        // belong before the first.
        if (EventStep() == 0) {
            co_yield PlayCutScene(SugorokuMaster::CutScene::Initial);
            if (panel.cutSceneID != 0) co_yield PlayCutScene(panel.cutSceneID, fromTheTop, 0);
        }
        CheckTutorial();
    }

    if (IsCutSceneBattlePending() && !BattleStep::IsUnderWay(EventStep())) co_yield ResumeCutScene();
    // Asked anew, because the cut scene just resumed can change the command. If a battle is
    // pending the fight goes first, otherwise the panel's own effect has its turn.
    if (IsCutSceneBattlePending()) {
        co_yield BattleSequence(Run().cutSceneBattleEnemyId, false, true);
    } else {
        co_yield Dispatch(isSpent ? PanelEffect::None2 : panel.effect);
    }
}

Routine SugorokuFlowJob::ResumeCutScene() {
    // Locked first, or a restart would find step 0 and begin the cut scene, and its battle, anew.
    SaveData::SetLockSave(true);
    SetEventStep(0);
    const SugorokuData& run = Run();
    // A win goes on from the stored index of the main course; any other result plays the section
    // for a lost battle from its beginning.
    return run.battleResult == SugorokuData::BattleResult::Win
               ? PlayCutScene(run.cutSceneId, fromTheTop, run.cutScenePlayIndex)
               : PlayCutScene(run.cutSceneId, run.cutSceneBattleLoseSubId, 0);
}

Routine SugorokuFlowJob::Dispatch(PanelEffect effect) {
    switch (effect) {
        case PanelEffect::Treasure: return TreasureSequence();
        case PanelEffect::Shop: return ShopSequence();
        case PanelEffect::Warp: return WarpSequence();
        case PanelEffect::CheckPoint: return CheckPointSequence();
        case PanelEffect::Damage: return DamageSequence();
        case PanelEffect::Recover: return RecoverSequence();
        case PanelEffect::Goal: return GoalSequence();
        case PanelEffect::BurriedTreasure: return BurriedTreasureSequence();
        case PanelEffect::Info: return InfoSequence();
        case PanelEffect::Enemy: return EnemySequence();
        case PanelEffect::Blacksmith: return BlacksmithSequence();
        case PanelEffect::Item: return ItemSequence();
        case PanelEffect::None2: return NoneSequence2();
        // Seal and NoMove, among others, end up here, as they have no sequence of their own.
        default: return NoneSequence();
    }
}

// Call it while the piece still stands on the event's cell, since the End bit goes to the cell
// under it. These writes belong in one frame, or a save between them could repeat the event or
// lose its mark.
void SugorokuFlowJob::EndEvent() {
    SetEventStep(0);
    Run().sugorokuEvent = EventType::Move;
    Run().direction = SugorokuData::Direction::None;
    SetRunBit(PlayerCell(), PanelBit::End);
}

// BeginRun calls this too, although nothing has moved, so that the start panel's event runs like
// that of a panel walked onto.
void SugorokuFlowJob::EndMove() {
    SetEventStep(0);
    Run().sugorokuEvent = EventType::Event;
}

void SugorokuFlowJob::SetCurrentPanelNaviText() {
    NaviJob::Required().SetNaviText(Panel().naviText > 0 ? TextMaster::GetText(Panel().naviText) : "");
}

void SugorokuFlowJob::SetCurrentBG() {
    BGManager::Required().ChangeBG(Map().GetCurrentPanelThemeMaster());
}

void SugorokuFlowJob::PlayCurrentBGM() {
    BGMPlayer::Play(Map().GetCurrentPanelThemeMaster().bgm);
}

void SugorokuFlowJob::DefaultCharaFlip() {
    // A new run takes the quest's own facing, a resumed one the facing it was saved with. The
    // guard copies the piece's, so EnemyFlip has to come after.
    MainChara().SetFlip(Run().isStartup ? QuestMaster::IsCurrentQuestFlip() : Run().isCharaFlip);
    EnemyFlip();
}

void SugorokuFlowJob::EnemyFlip() {
    // A guard is made facing left, so the same mirroring as the piece's puts the two face to face.
    if (Node* guard = Map().Guard(PlayerCell())) guard->scale.x = MainChara().IsFlip() ? -1 : 1;
}

void SugorokuFlowJob::CheckTutorial() {
    if (Run().questId != figureLesson.questId || Run().questLevel != figureLesson.questLevel ||
        !Contains(figureLesson.cells, PlayerCell())) {
        return;
    }
    TutorialCursor::StartTutorial(TutorialCursor::Type::Figure);
    const CharacterData* pupil = LiveSave().characterDataList.GetCharacterData(figureLesson.characterId);
    const TroopFigureData* units = pupil ? pupil->troopData.Find(figureLesson.figureId) : nullptr;
    // A missing character or troop entry counts as no figures. With one figure already added the
    // tutorial is still started, but no cursor is shown.
    if (!units || units->FigureCountAll() <= 0) TutorialCursor::DispCursor(TutorialCursor::Type::Figure, 0);
}

}  // namespace Ombrisel2
