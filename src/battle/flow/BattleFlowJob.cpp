/*
 * Drives a whole battle from the opening fade to the return to the menu. Start runs one state's
 * routine after another, and each routine sets the state that follows, so control passes through
 * that one field. A turn goes from Transit to a choice, by the player or by the computer, then
 * through Reverse and Next to TurnResult, which opens another turn or ends the battle. The choice
 * is kept in a field because the state that makes it is not the one that carries it out. The rules
 * and the battle's data live elsewhere; this code orders them and times the views.
 */
#include "battle/flow/BattleFlowJob.h"

#include "battle/BattleRoot.h"
#include "battle/flow/MoveFlow.h"
#include "battle/flow/SpellFlow.h"
#include "battle/rules/BattleAI.h"
#include "battle/rules/BattleSetup.h"
#include "battle/view/BattleFigureInfo.h"
#include "battle/view/BattlePanel.h"
#include "battle/view/BattlePanelItem.h"
#include "battle/view/BattlePanelObject.h"
#include "battle/view/BattlePlayer.h"
#include "battle/view/BattleResult.h"
#include "core/effect/CameraFade.h"
#include "core/input/PressFF.h"
#include "core/screen/CreatePrefab.h"
#include "core/service/GameAnalytics.h"
#include "core/service/Ombrisel2ReplayKit.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SEPlayer.h"
#include "data/global/SceneName.h"
#include "engine/layout/Templates.h"
#include "engine/scene/Engine.h"
#include "shell/bar/NaviJob.h"
#include "shell/cutscene/CutSceneJob.h"

namespace Ombrisel2 {
namespace {

constexpr float setUpSeconds = 0.8f;
constexpr float dealSeconds = 1;
constexpr float bannerSeconds = 1.5f;
// Shorter than the banner's life of 1.5 seconds, so the turn goes on while the banner still shows
// for its last 0.3.
constexpr float turnBannerSeconds = 1.2f;
constexpr float computerSeconds = 1;
constexpr float judgeSeconds = 0.5f;
constexpr float musicFadeSeconds = 0.25f;

/// The scenes that teach the battle, each played once.
enum class Lesson { Capturing = 1, CharacterFigure, SharedElements, Winning };

// The first match wins, so the order of the tests matters: on (8, 14) of quest 1 the result is
// Capturing even if the hero's troop has a character figure. The square (15, 15) counts in any
// quest, the others only in the first. Whether the lesson was already played is left to the
// caller.
std::optional<Lesson> DueLesson(const SaveData& save) {
    constexpr int firstQuest = 1, hero = 1;
    const SugorokuData& run = save.sugorokuData;
    const auto standsOn = [&](int x, int y) { return run.sugorokuPosX == x && run.sugorokuPosY == y; };
    const bool inFirstQuest = run.questId == firstQuest;
    if (inFirstQuest && standsOn(8, 14)) return Lesson::Capturing;
    if (save.characterDataList.GetCharacterData(hero)->GetTroop()->HaveCharacterFigure())
        return Lesson::CharacterFigure;
    if ((inFirstQuest && standsOn(13, 13)) || standsOn(15, 15)) return Lesson::SharedElements;
    if (inFirstQuest && standsOn(21, 13)) return Lesson::Winning;
    return std::nullopt;
}

void SetBG() {
    // An enemy's own theme goes before that of the panel: theme 7 gives
    // "Prefabs/Bgs/Bg07_ForBattle", while 0 or less falls back to the prefab name of the current
    // panel's theme.
    const int ownTheme = BattleRoot::Data().enemyMaster().bgTheme;
    const std::string name =
        ownTheme > 0 ? fmt::format("Bg{:02}", ownTheme)
                     : Masters().panelThemeMaster.Get(LiveSave().battleData.currentPanelID).bgPrefabName;
    Instantiate("Prefabs/Bgs/" + name + "_ForBattle", BattleRoot::Layer(Define::BattleLayer::BG));
}

Routine ShowBanner(std::string key, float waitSeconds = bannerSeconds) {
    // The banner is removed on its own timer, so a shorter wait lets the caller go on without
    // cutting it off.
    DestroyAfter(CreatePrefab::CreateBattle(key), bannerSeconds);
    co_yield WaitForSeconds(waitSeconds);
}

void Deal(int player) {
    GamePlayerParam& side = BattleRoot::Data().playerParam[player];
    // RefillHand changes the data and gives the slots it filled; only these get a new view.
    for (const int slot : BattleSetup::RefillHand(side)) BattleChara::Required().CreateStock(player, slot);
    // The combo gauge is hidden for as long as the side holds a character figure.
    BattleRoot::Status(player).DispComboGauge(!side.HoldsCharacterFigure());
    BattleRoot::Status(player).SetElementCount();
}

void ReportToAnalytics(SugorokuData::BattleResult result) {
    const SaveData& save = LiveSave();
    // A result that is neither a win nor a loss sends false for both flags.
    GameAnalytics::BattleResult(save.sugorokuData.chapterId, save.sugorokuData.questId,
                                save.battleData.currentPanelID, result == SugorokuData::BattleResult::Win,
                                result == SugorokuData::BattleResult::Lose);
}

}  // namespace

void BattleFlowJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, selectHint, waitHint);
}

void BattleFlowJob::Update() {
    using enum State;
    // Once set this stays set, so the hint does not come back after the first use of the faster
    // speed.
    hurried = hurried || PressFF::CurrentSpeed() > 1;
    // Auto battle sends the player's side through these same states, so the state alone does not
    // tell whose turn it is; the current player is tested as well.
    const bool foeMoving = state == SelectAI || state == Reverse || state == Next || state == TurnResult;
    waitHint->SetActive(!hurried && !autoBattle && foeMoving &&
                        BattleRoot::Data().currentPlayer == Side::Enemy);
}

Routine BattleFlowJob::Start() {
    for (bool last = false; !last; co_yield NextFrame) {
        // Read before the state runs, because the routine may change it. GameResult thus runs once
        // and the loop then ends. The frame between states also keeps a state that finishes at
        // once, such as Next, from running together with its successor.
        last = state == State::GameResult;
        co_yield RunState();
    }
}

// Not a coroutine itself: it only picks the routine that Start then waits for.
Routine BattleFlowJob::RunState() {
    switch (state) {
        case State::GameStart: return GameStart();
        case State::CutScene: return CutScene();
        case State::Transit: return Transit();
        case State::Select: return Select();
        case State::SelectAI: return SelectAI();
        case State::UseMagic: return UseMagic();
        case State::Reverse: return Reverse();
        case State::TurnResult: return TurnResult();
        case State::Next: return Next();
        case State::GameResult: return GameResult();
    }
    return {};
}

Routine BattleFlowJob::GameStart() {
    GameData& data = BattleRoot::Data();
    const SaveData& save = LiveSave();
    SetUpButtons();
    SetBG();
    BGMPlayer::Play(data.enemyMaster().bgmID);
    BattleRoot::Status(Side::Player)
        .Init(Side::Player, *save.characterDataList.GetCharacterData(data.characterId));
    BattleRoot::Status(Side::Enemy).Init(Side::Enemy, *save.battleData.enemyCharacterData);
    // The fade starts only after the background and both status displays are set up, so that the
    // scene is not revealed half filled.
    CameraFade::Required().StartFade(false);
    Ombrisel2ReplayKit::StartRecording();
    co_yield WaitForSeconds(setUpSeconds);

    // The stage's own objects come with its panels, and the enemy's after them.
    BattlePanelObject& objects = BattlePanelObject::Required();
    BattlePanel::Required().SyncPanels();
    for (const BattleSetup::PlacedObject& placed : BattleSetup::PlaceStageObjects(data, 0))
        objects.CreatePanelObject(placed.cell, placed.delay);
    SEPlayer::Play("Drop");
    co_yield WaitForSeconds(setUpSeconds);

    for (const BattleSetup::PlacedObject& placed : BattleSetup::PlaceEnemyObjects(data, 0))
        objects.CreatePanelObject(placed.cell, placed.delay);
    for (const Cell cell : BattleSetup::PlaceChests(data)) BattlePanelItem::Required().CreateItem(cell);
    for (const Cell cell : BattleSetup::PlaceFigures(data, save.battleData.isBoss))
        BattleChara::Required().CreateFieldFigure(cell);
    SEPlayer::Play("Drop");
    co_yield WaitForSeconds(setUpSeconds);

    for (int player = 0; player < Side::Count; ++player) Deal(player);
    co_yield WaitForSeconds(dealSeconds);
    co_yield ShowBanner("Transition_BattleStart");
    // Hurrying is let in only now, after the set-up; GameResult pauses it again.
    PressFF::SetPause(false);
    state = State::CutScene;
}

void BattleFlowJob::SetUpButtons() {
    NaviJob& navi = NaviJob::Required();
    const SaveData& save = LiveSave();
    // Auto battle is offered only for a quest that was cleared before, and not against a boss.
    navi.SetAudoBattleButtonDisp(save.questInfoList.IsClear(save.sugorokuData.questId) &&
                                 !save.battleData.isBoss);
    navi.SetDiskCheckButtonDisp(true);
    // The button only flips the flag. Select notices it on its next frame and hands the turn to
    // the computer; switched off during SelectAI, it takes effect at the player's next Select.
    navi.audoBattleButtonAction = [this, &navi] {
        autoBattle = !autoBattle;
        navi.SetAudoBattleDisp(autoBattle);
        navi.SetDiskCheckButtonDisp(!autoBattle);
    };
}

Routine BattleFlowJob::CutScene() {
    QuestDataList& played = LiveSave().questDataList;
    if (const std::optional<Lesson> lesson = DueLesson(LiveSave());
        lesson && played.CanPlayCutScene(ToInt(*lesson))) {
        // Marked as played before it starts, so the lesson counts even if the scene does not run
        // to its end.
        played.AddPlayedCutScene(ToInt(*lesson));
        co_yield CutSceneJob::PlayInBattle(ToInt(*lesson));
    }
    // A hand may begin with nothing to place.
    state = BattleJudge::IsTurnEnd(BattleRoot::Data()) ? State::TurnResult : State::Transit;
}

Routine BattleFlowJob::Transit() {
    const int player = BattleRoot::Data().currentPlayer;
    // Even when the side's last turn ended with a spell and no move.
    BattleRoot::Data().Mover().RenewSpells();
    co_yield ShowBanner(fmt::format("Transition_TurnChange0{}", player + 1), turnBannerSeconds);
    // The player's side goes to Select even in auto battle, where the loop there ends before its
    // first pass and leads on to SelectAI.
    state = player == Side::Player ? State::Select : State::SelectAI;
}

Routine BattleFlowJob::Select() {
    TurnInput input(this);
    // The action refers to a local of this routine, so it has to be cleared below before the
    // routine ends.
    NaviJob::Required().diskCheckButtonAction = [&input] { input.ToggleFigures(); };
    for (; !autoBattle && !input.Chosen(); co_yield NextFrame)
        selectHint->SetActive(!BattleFigureInfo::IsOpen());
    selectHint->SetActive(false);
    NaviJob::Required().diskCheckButtonAction = nullptr;

    if (input.Chosen()) choice = *input.Chosen();
    // A choice made wins over auto battle. One with a cell is a move, one without is a spell, and
    // none at all means that auto battle took over.
    state = !input.Chosen() ? State::SelectAI : choice.cell ? State::Reverse : State::UseMagic;
}

// Plays for whichever side is current: the enemy, or the player in auto battle. Spells come first,
// slot by slot, and a single move at most follows.
Routine BattleFlowJob::SelectAI() {
    const GameData& data = BattleRoot::Data();
    BattleChara& figures = BattleChara::Required();
    BattleAI ai(data);
    for (int slot = 0; slot < GamePlayerParam::StockCharacter; ++slot) {
        ai.MakePutList(slot);
        const std::optional<Cell> aim = ai.CheckSpell(slot);
        if (!aim) continue;
        co_yield CastSpell(slot, *aim);
        co_yield WaitForSeconds(computerSeconds);
        // A spell can end the turn. The remaining slots are then not listed, which is why Choose
        // is asked below only if the turn still goes on.
        if (BattleJudge::IsTurnEnd(data)) break;
    }
    const std::optional<BattleAI::AIScore> chosen = BattleJudge::IsTurnEnd(data) ? std::nullopt : ai.Choose();
    if (chosen) {
        choice = {chosen->figureIdx, chosen->cell};
        // Carries the figure to its cell in view first, so that the player can follow the choice
        // before Reverse plays it.
        figures.Carry(data.currentPlayer, choice.slot, chosen->cell);
        co_yield WaitForSeconds(computerSeconds);
    }
    // With no move to make, Reverse and Next are skipped, and so is the refill of the hand.
    state = chosen ? State::Reverse : State::TurnResult;
}

Routine BattleFlowJob::UseMagic() {
    co_yield OfferSpell(choice.slot);
    // A spell does not use up the turn: unless it left nothing to do, the player chooses again
    // with a fresh TurnInput.
    state = BattleJudge::IsTurnEnd(BattleRoot::Data()) ? State::TurnResult : State::Select;
}

Routine BattleFlowJob::Reverse() {
    co_yield PlayMove(choice.slot, *choice.cell);
    state = State::Next;
}

Routine BattleFlowJob::Next() {
    // The mover's hand is refilled before TurnResult judges, so the check sees the new figures.
    Deal(BattleRoot::Data().currentPlayer);
    state = State::TurnResult;
    return {};
}

Routine BattleFlowJob::TurnResult() {
    using enum BattleJudge::TurnResult;
    co_yield WaitForSeconds(judgeSeconds);
    const BattleJudge::TurnResult result = BattleJudge::CheckTurn(BattleRoot::Data());
    if (result == Pass) co_yield ShowBanner("Transition_Pass");
    if (result == NoMoreMove) co_yield ShowBanner("Transition_NoMoreMove");
    if (result == Perfect) co_yield ShowBanner("Transition_Perfect");
    // Only NextSide and Pass continue the battle; Perfect and NoMoreMove lead to the result.
    state = result == NextSide || result == Pass ? State::Transit : State::GameResult;
}

Routine BattleFlowJob::GameResult() {
    PressFF::SetPause(true);
    const BattleJudge::Outcome outcome = BattleJudge::Judge(BattleRoot::Data());
    if (outcome.resultType == BattleJudge::ResultType::Judgement) ReportToAnalytics(outcome.result);
    // The outcome goes into the save before the banner and the result screen, so it does not wait
    // for the player to close them.
    BattleJudge::SetResult(BattleRoot::Data(), outcome, LiveSave());
    co_yield ShowBanner("Transition_Finish");

    BattleResult::Open(BattleRoot::Data(), outcome);
    BGMPlayer::Stop(musicFadeSeconds);
    SEPlayer::Play(outcome.result == SugorokuData::BattleResult::Win ? "J1_TD" : "J2_TD");
    co_yield BattleResult::WaitClosed();

    co_yield CameraFade::FadeAndWait(true);
    Ombrisel2ReplayKit::StopRecording();
    Engine::Get().LoadScene(SceneName::menu);
}

}  // namespace Ombrisel2
