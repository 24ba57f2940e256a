/*
 * Plays a script as a list of rows: Start takes the row at the index, moves the index on and waits
 * for the routine that Run returns before it takes another. Jumps change the index, a change of
 * script replaces the list as well, and clearing `loop` ends the scene. Initialize has to fill the
 * list before Start runs. A battle is not fought here but left as a request in the saved run, with
 * the place to go on from. Closed and Stop both go through Restore to undo what the scene did to
 * the music, the shaking and the menu.
 */
#include "shell/cutscene/CutSceneJob.h"

#include <algorithm>

#include "core/dialog/PopupManager.h"
#include "core/effect/CameraFade.h"
#include "core/effect/Shake.h"
#include "core/input/Flick.h"
#include "core/input/PressFF.h"
#include "core/job/JobManager.h"
#include "core/screen/CreatePrefab.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SEPlayer.h"
#include "data/global/GlobalData.h"
#include "data/save/BattleStep.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/Binder.h"
#include "engine/routine/Scheduler.h"
#include "shell/FlowSeams.h"
#include "shell/bar/NaviJob.h"
#include "shell/bar/TopMenuJob.h"
#include "shell/cutscene/CutSceneBoard.h"
#include "shell/cutscene/CutSceneStage.h"
#include "shell/cutscene/CutSceneWindows.h"
#include "shell/popup/PopUpRewardGetJob.h"

namespace Ombrisel2 {
namespace {

using enum CutSceneCommand;

constexpr char prefabKey[] = "CutSceneWindow0";
constexpr float menuHideDelay = 0.5f;
// Longer than a scene is expected to shake; SetShaking(false) is what ends it.
constexpr float untilStopped = 9999;

// Run rejects these while no board is up. LeaderDirection and SpriteZOffset call the board's
// functions, and calling an empty std::function throws.
bool NeedsBoard(CutSceneCommand command) {
    return command == Warp || command == LeaderDirection || command == SpriteZOffset ||
           command == AppearEnemy;
}

/// Some flags are kept apart for each level of a quest.
std::string FlagSuffix(CutSceneCommand command) {
    // At quest level 3 these two commands give "_3". The one that sets and the one that tests must
    // both be listed, or they would use different suffixes for the same flag.
    const bool byLevel = command == QuestLvEventFlagIf || command == QuestLvEventFlagAdd;
    return byLevel ? fmt::format("_{}", LiveSave().sugorokuData.questLevel) : "";
}

/// Makes `mainId` the run's cut scene, with no battle asked for. A request whose battle is still being fought
/// or settled is left alone, since its script has yet to go on.
void RecordScript(int mainId) {
    SugorokuData& run = LiveSave().sugorokuData;
    if (run.cutSceneCommand == SugorokuData::CutSceneCommand::Battle && run.eventStep != 0) return;
    run.cutSceneId = mainId;
    run.cutSceneStep = -1;
    run.cutSceneBattleEnemyId = run.cutSceneBattleLoseSubId = run.cutSceneEventStep = run.cutScenePlayIndex =
        0;
    run.cutSceneCommand = SugorokuData::CutSceneCommand::None;
}

void AddPartyHP(float percent) {
    // The share first, then the product, both in single precision: 65 % of 180 is 116.
    const float share = percent / 100;
    for (CharacterData* member : LiveSave().sugorokuData.GetCharacterData()) {
        // The cast cuts the fraction off towards zero: -10 % of 55 is -5.5 and takes 5 points.
        // Dead members are passed over, so a healing row does not reach them.
        if (!member->IsDead()) member->AddHP(static_cast<int>(share * static_cast<float>(member->TotalHP())));
    }
}

Routine GiveItem(CutSceneRow row) {
    const int itemId = row.Int(0);
    if (!Masters().itemMaster.Find(itemId)) co_return row.Reject("no such item");
    LiveSave().itemDataList.AddItemCount(itemId, row.Int(1));
    // Only a count of exactly 1 opens the popup and holds the script until it is done; any other
    // count is added without a word.
    if (row.Int(1) != 1) co_return;
    co_yield PopUpRewardGetJob::ShowAndWait([itemId](PopUpRewardGetJob& popup) {
        popup.InitializeItem(itemId);
        popup.DispTitleObject(PopUpRewardGetJob::TitleType::ItemGet);
    });
}

Routine GiveEquip(CutSceneRow row) {
    const int equipId = row.Int(0);
    if (!Masters().equipMaster.Find(equipId)) co_return row.Reject("no such equipment");
    co_yield PopUpRewardGetJob::ShowAndWait([equipId](PopUpRewardGetJob& popup) {
        // The gift is made inside this callback because the popup needs what AddEquip returns.
        popup.InitializeEquip(equipId, LiveSave().equipDataList.AddEquip(equipId));
        popup.DispTitleObject(PopUpRewardGetJob::TitleType::EquipAchievement);
    });
}

void SetShaking(bool shakes) {
    if (ShakeEx* shake = ShakeEx::instance()) shakes ? shake->Play(untilStopped) : shake->Stop();
}

void ShowBars(bool shown) {
    if (NaviJob* bar = NaviJob::instance()) bar->node()->SetActive(shown);
    if (TopMenuJob* bar = TopMenuJob::instance()) bar->node()->SetActive(shown);
}

Routine MenuHide() {
    co_yield WaitForSeconds(menuHideDelay);
    ShowBars(false);
}

}  // namespace

Routine CutSceneJob::PlayCutScene(int id) {
    co_yield Play(CreatePrefab::CreateMenu(prefabKey), id);
}

Routine CutSceneJob::PlayInBattle(int id) {
    co_yield Play(CreatePrefab::CreateBattle(prefabKey), id);
}

// The rows run in the window's own Start, and the routine returned here only waits for the window
// to close. A section of -1 with row 0 means the top of the script.
Routine CutSceneJob::Play(Node* window, int id) {
    if (window) window->Require<CutSceneJob>().Initialize(id, false, -1, 0);
    return WaitClosed();
}

CutSceneJob::Script CutSceneJob::GetCutSceneMaster(int mainId) {
    return Masters().cutSceneMaster.FindAll(
        [mainId](const CutSceneMaster& row) { return row.mainId == mainId; });
}

void CutSceneJob::Initialize(int id, bool demo, int subId, int startIndex) {
    demoPlay = demo;
    SwitchTo(id);
    prevBGM = BGMPlayer::playFileName();
    RecordScript(id);
    // JumpTo sets the index itself when it finds the section. `startIndex` counts only if `subId`
    // is negative or not in the script, and a negative one becomes 0.
    if (subId < 0 || !JumpTo(subId)) playCutSceneDataIndex = std::max(startIndex, 0);
}

void CutSceneJob::Stop() {
    // Rows still waiting are cut off before Restore, so that none of them can change the music,
    // the bars or the shaking after it.
    StopAllRoutines();
    SetEnabled(false);
    Restore();
    // It may have been stopped between a fade out and its fade in.
    if (CameraFade* fade = CameraFade::instance()) fade->FixFade(false);
    Destroy(node());
}

void CutSceneJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, textWindow, selection, stage);
}

Routine CutSceneJob::Start() {
    MenuDisp(false);
    while (loop && playCutSceneDataIndex < std::ssize(playCutSceneData)) {
        // The index moves on before the row runs. A jump made by the row therefore stands, and
        // AppearEnemy can save the index as the place to go on from.
        co_yield Run(CutSceneRow(*playCutSceneData[playCutSceneDataIndex++]));
        // At least a frame passes between two rows, so a script that jumps back to itself cannot
        // hold up the game within one frame.
        co_yield NextFrame;
    }
    // A window that is shut already must not play its closing again.
    co_yield CloseWindows(0);
    for (const auto& window : textWindow) window->node()->SetActive(false);
    co_yield Close();
}

// A script may leave the leader dead and still run to its end, so the lost quest is dealt with
// only now. It needs the board, which supplies gameOver.
void CutSceneJob::Closed() {
    Restore();
    const CharacterData* leader = LiveSave().sugorokuData.GetLeaderCharacterData();
    if (cutSceneBoard.IsUp() && leader && leader->IsDead())
        JobManager::Required().Add(cutSceneBoard.gameOver());
}

void CutSceneJob::Restore() {
    if (!prevBGM.empty()) BGMPlayer::Play(prevBGM);
    SetShaking(false);
    MenuDisp(true);
}

void CutSceneJob::MenuDisp(bool on) {
    // A repeated call ends here. Without this, a second hiding would save the pause state that the
    // first had already changed, and the state from before the scene would be lost.
    if (std::exchange(hidesMenu, !on) == !on) return;
    if (on) {
        // A scene shorter than the delay would otherwise have its bars hidden after they were
        // shown again.
        if (menuHide) menuHide->Stop();
        ShowBars(true);
    } else {
        menuHide = StartRoutine(MenuHide());
        saveFF = PressFF::Pause();
    }
    // Hiding clears the pause for the length of the scene; showing puts back the state saved on
    // the way in.
    PressFF::SetPause(on && saveFF);
    Flick::Pause(!on, Flick::PauseType::CutScene);
}

// Gives the routine that the script must wait for, or an empty one once an immediate command has
// been carried out within the call. The numbers are checked first, then the board, so the cases
// below can read their parameters and use the board without checks of their own.
Routine CutSceneJob::Run(CutSceneRow row) {
    const CutSceneCommand command = row.Command();
    if (!row.IsWellFormed()) {
        row.Reject("not a number");
        return {};
    }
    if (NeedsBoard(command) && !cutSceneBoard.IsUp()) {
        row.Reject("no quest board");
        // The scene still stops where it meets its foe. No battle is asked for, since no board would fight
        // it, and a run stopped in a battle must keep the step that it is at.
        if (command == CommandType::AppearEnemy) loop = false;
        return {};
    }
    switch (command) {
        case SerifU: return Serif(row, Upper);
        case SerifD: return Serif(row, Lower);
        case SystemMessage: return Serif(row, Centre);
        case CloseSystemMessage: return CloseWindows(row.Int(0));
        case CommandType::Select: return Select(row);
        case Wait: return WaitForSeconds(row.Float(0));
        case Fadeout:
        case Fadein: return CameraFade::FadeAndWait(command == Fadeout, row.Float(0));
        case Item: return GivesRewards() ? GiveItem(row) : Routine{};
        case GetEquip: return GiveEquip(row);
        case Warp: return flowSeams.warp(true);
        default: RunAtOnce(row); return {};
    }
}

void CutSceneJob::RunAtOnce(CutSceneRow row) {
    SaveData& save = LiveSave();
    switch (row.Command()) {
        case SSCreate: return stage->PrefabCreate(row);
        case SSMove: return stage->PrefabMove(row);
        case SSAnim: return stage->PrefabAnim(row);
        case SSFlip: return stage->SSFlip(row);
        case SpriteZOffset: return stage->PrefabOffsetZ(row, cutSceneBoard.piece());
        case PrefabOpe: return stage->PrefabOpe(row);
        case CommandType::Shake:
            // 0 starts the shaking and 1 stops it; other numbers change nothing.
            if (row.Int(0) == 0 || row.Int(0) == 1) SetShaking(row.Int(0) == 0);
            break;
        case BGM:
            BGMPlayer::Play(row.Text(0));
            // Restore plays `prevBGM` only if it is not empty, so forgetting it lets this music
            // outlast the scene.
            if (row.Text(1) == "1") prevBGM.clear();
            break;
        case SE: row.Int(1) != 0 ? SEPlayer::PlayJingle(row.Text(0)) : SEPlayer::Play(row.Text(0)); break;
        case Gold:
            if (GivesRewards()) save.playerData.AddGold(row.Int(0));
            break;
        case Crystal:
            if (GivesRewards()) save.playerData.AddCrystal(row.Int(0));
            break;
        case HPAdd: return AddPartyHP(row.Float(0));
        case EventFlagAdd:
        case QuestLvEventFlagAdd:
            if (!demoPlay) save.cutSceneFlagData.SetValueString(row.Text(0), FlagSuffix(row.Command()));
            break;
        case EventFlagIf:
        case QuestLvEventFlagIf:
            // A flag that holds changes the script, whereas the tests further down jump when they
            // fail.
            if (Holds(row)) Switch(row, row.Int(1));
            break;
        case GoToCutScene:
            // Switch has already changed `mainId`, so the script gone to is the one recorded, not
            // the one left.
            if (Switch(row, row.Int(0))) save.questDataList.AddPlayedCutScene(mainId);
            break;
        case SubIdJump: return Jump(row, row.Int(0));
        case IfGold:
        case IfCrystal:
        case IfItem:
        case IfEquip:
        case IfRand:
        case IfLeader:
        case LeaderDirection:
            // The second parameter is the "else" section. For IfGold with 500, a player with 500
            // goes on to the next row and one with 499 jumps.
            if (!Holds(row)) Jump(row, row.Int(1));
            break;
        case CommandType::AppearEnemy: return AppearEnemy(row);
        case End: loop = false; break;
        default: break;
    }
}

bool CutSceneJob::Holds(CutSceneRow test) const {
    SaveData& save = LiveSave();
    const int value = test.Int(0);
    switch (test.Command()) {
        case IfGold: return save.playerData.Gold() >= value;
        case IfCrystal: return save.playerData.Crystal() >= value;
        case IfItem: return save.itemDataList.GetItemCount(value) > 0;
        case IfEquip: return save.equipDataList.HaveEquip(value);
        case IfRand: return Random::Range(0, 100) < value;
        case IfLeader: return save.sugorokuData.party[0] == value;
        // 0 asks for a flipped piece and 1 for one that is not flipped.
        case LeaderDirection: return value == (cutSceneBoard.isPieceFlipped() ? 0 : 1);
        default:
            // An empty flag name counts as set, so such a row changes the script unconditionally.
            return test.Text(0).empty() ||
                   save.cutSceneFlagData.CheckValueString(test.Text(0), FlagSuffix(test.Command()));
    }
}

bool CutSceneJob::JumpTo(int subId) {
    // A section may span several rows, and the first in script order is the one found. If there is
    // none, the index stays as it was.
    const auto first = std::ranges::find(playCutSceneData, subId, &CutSceneMaster::subId);
    if (first == playCutSceneData.end()) return false;
    playCutSceneDataIndex = static_cast<int>(first - playCutSceneData.begin());
    return true;
}

void CutSceneJob::Jump(CutSceneRow row, int subId) {
    // After a failed jump the script simply goes on with the next row.
    if (!JumpTo(subId)) row.Reject("no such section");
}

void CutSceneJob::SwitchTo(int id) {
    mainId = id;
    playCutSceneData = GetCutSceneMaster(id);
    playCutSceneDataIndex = 0;
}

bool CutSceneJob::Switch(CutSceneRow row, int id) {
    // Tested before anything changes, so an unknown id leaves the present script and its index in
    // place.
    if (GetCutSceneMaster(id).empty()) {
        row.Reject("no such script");
        return false;
    }
    SwitchTo(id);
    return true;
}

bool CutSceneJob::GivesRewards() const {
    return LiveSave().sugorokuData.isPlay && !demoPlay;
}

Routine CutSceneJob::Serif(CutSceneRow row, Window window) {
    for (int i = 0; i < WindowCount; ++i) textWindow[i]->SetSpeaking(i == window);
    const std::string text = TextMaster::GetText(row.Int(1));
    // The centre window gets its text in one piece. Its first parameter is passed twice, the
    // second time as the number that the other windows get as 0.
    if (window == Centre)
        return textWindow[window]->Serif(row.Int(0), {text}, static_cast<float>(row.Int(0)));
    return textWindow[window]->Serif(row.Int(0), CutSceneTextWindow::GetString(text), 0);
}

Routine CutSceneJob::CloseWindows(int selector) {
    // A selector counts the windows from the top of the screen; 0 is all of them.
    constexpr std::array<int, WindowCount> selectorOf{1, 3, 2};
    for (int i = 0; i < WindowCount; ++i) {
        // The enum's order is not the screen's: selector 2 closes Centre and 3 closes Lower.
        if (selector == 0 || selector == selectorOf[i]) textWindow[i]->BeginClosing();
    }
    // Waits for all the windows, including one whose closing began before this call.
    return WaitUntil(
        [this] { return std::ranges::none_of(textWindow, [](auto window) { return window->IsClosing(); }); });
}

Routine CutSceneJob::Select(CutSceneRow row) {
    std::vector<CutSceneRow> answers;
    std::vector<std::string> texts;
    // Answers are the rows right after the question, and reading them uses them up. A question at
    // row 10 with three answers takes rows 11 to 13 and leaves the index at 14. A row of another
    // kind is logged but still counts as one of the three.
    for (int i = 0; i < row.Int(1) && playCutSceneDataIndex < std::ssize(playCutSceneData); ++i) {
        const CutSceneRow answer(*playCutSceneData[playCutSceneDataIndex++]);
        if (answer.Command() == SelectText && answer.IsWellFormed()) {
            answers.push_back(answer);
            texts.push_back(TextMaster::GetText(answer.Int(0)));
        } else {
            Log::Error("Fail curscene = {} : {}", mainId, playCutSceneDataIndex);
        }
    }
    if (answers.empty() || std::ssize(answers) > selection->SlotCount())
        co_return row.Reject("cannot show its answers");

    co_yield selection->Ask(TextMaster::GetText(row.Int(0)), std::move(texts));
    const CutSceneRow chosen = answers[selection->Chosen()];
    // A negative section means no jump: the script goes on after the answers.
    if (chosen.Int(1) >= 0) Jump(chosen, chosen.Int(1));
}

void CutSceneJob::AppearEnemy(CutSceneRow row) {
    // An unknown enemy leaves the saved run and `loop` untouched, so the script goes on with its
    // next row.
    if (!Masters().enemyMaster.Find(row.Int(1))) return row.Reject("no such enemy");
    SugorokuData& run = LiveSave().sugorokuData;
    run.cutSceneId = mainId;
    // This is already the row after the battle: for a foe met at row 7 it saves 8. The section
    // below is read from the row itself, hence the - 1.
    run.cutScenePlayIndex = playCutSceneDataIndex;
    run.cutSceneStep = playCutSceneData[playCutSceneDataIndex - 1]->subId;
    run.cutSceneCommand = SugorokuData::CutSceneCommand::Battle;
    run.eventStep = BattleStep::SetUp;
    run.cutSceneBattleLoseSubId = row.Int(0);
    run.cutSceneBattleEnemyId = row.Int(1);
    run.cutSceneEventStep = 0;
    loop = false;
}

}  // namespace Ombrisel2
