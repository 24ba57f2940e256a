// What `SugorokuFlowJob` shows and waits for: cut scenes, the panels' animations and the transitions.

#include "core/screen/CreatePrefab.h"
#include "questboard/flow/SugorokuFlowJob.h"
#include "questboard/info/SelectStartPointJob.h"
#include "shell/cutscene/CutSceneJob.h"

namespace Ombrisel2 {

using namespace SugorokuSystem;
using TreasureType = QuestMaster::TreasureType;

namespace {

/// As a cell's `cutScenePlayCount`.
constexpr int oncePerRun = -1;
// Each kind of scene has its own mark, so one that has played on a cell does not hold back the
// others there.
constexpr EnumArray<SugorokuMaster::CutScene, PanelBit> playedBit{
    {PanelBit::cutSceneInitial, PanelBit::cutSceneWin, PanelBit::cutSceneLose}};

constexpr float transitionSeconds = 2;
constexpr float transitionLifeSeconds = 3;

/// Starts a clip of a cell's panel, with its sounds. Null when the panel has no such clip.
SpriteAnim* PlayPanelClip(MapCell cell, std::string_view clip, int times = 1) {
    SpriteAnim* anim = SugorokuMap::instance()->PanelAnim(cell);
    if (!anim || !anim->Has(clip)) return nullptr;
    // Drops a callback set for an earlier clip, so that this one does not trigger it.
    anim->onUserData = nullptr;
    anim->Play(clip, {.times = times});
    return anim;
}

// Null ends the wait at once, so the result of PlayPanelClip can be passed in unchecked.
Routine AwaitClip(Handle<SpriteAnim> anim) {
    while (anim && anim->IsPlaying()) co_yield NextFrame;
}

// The type chooses the table that the id is looked up in: items and rare items in one, everything
// else in the equipment.
const std::string& PrizeIcon(int id, TreasureType type) {
    const bool isItem = type == TreasureType::Item || type == TreasureType::RareItem;
    return isItem ? Masters().itemMaster.Get(id).iconSprite : Masters().equipMaster.Get(id).iconSprite;
}

}  // namespace

// The window is made at the call, and the returned routine only waits for it to close.
Routine SugorokuFlowJob::ShowCutScene(int cutSceneId, int subId, int startIndex) {
    CreatePrefab::CreateMenu("CutSceneWindow0")
        ->RequireInChildren<CutSceneJob>()
        .Initialize(cutSceneId, false, subId, startIndex);
    return CutSceneJob::WaitClosed();
}

// The opening is shown at once, while the ending only leaves its id in the run. A quest's own bit
// limits each of them to once per quest, not per level.
Routine SugorokuFlowJob::PlayCutScene(bool isStart) {
    const int id = isStart ? Quest().cutSceneOp : Quest().cutSceneEd;
    if (id <= 0) co_return;

    SaveData::SetLockSave(true);
    // Counted on each call, even when the bit below is already set and nothing is shown.
    LiveSave().questDataList.AddPlayedCutScene(id);
    QuestInfoList& quests = LiveSave().questInfoList;
    const auto bit =
        isStart ? QuestInfo::QuestInfoBit::PlayOpeningCutScene : QuestInfo::QuestInfoBit::PlayEndingCutScene;
    if (!quests.IsBit(Run().questId, bit)) {
        quests.SetBit(Run().questId, bit);
        if (isStart) {
            co_yield ShowCutScene(id);
        } else {
            Run().clearCutSceneID = id;
        }
    }
    SaveData::SetLockSave(false);
}

// A fixed id replaces the cell's scene and may play once. Otherwise the cell gives both scene and
// limit: oncePerRun is checked by a mark on the cell, any other limit by how often the id has been
// played.
Routine SugorokuFlowJob::PlayCutScene(SugorokuMaster::CutScene kind, int fixedCutSceneID) {
    const int id = fixedCutSceneID != 0 ? fixedCutSceneID : Row().cutScene[kind];
    const int limit = fixedCutSceneID != 0 ? 1 : Row().cutScenePlayCount;
    if (id <= 0) co_return;

    if (limit == oncePerRun) {
        if (IsRunBit(PlayerCell(), playedBit[kind])) co_return;
    } else if (!LiveSave().questDataList.CanPlayCutScene(id, limit)) {
        co_return;
    }
    // Whatever its limit, a scene that is cut short must not count as seen: it may have things to give.
    SaveData::SetLockSave(true);
    if (limit == oncePerRun) SetRunBit(PlayerCell(), playedBit[kind]);
    LiveSave().questDataList.AddPlayedCutScene(id);
    co_yield ShowCutScene(id);
    SaveData::SetLockSave(false);
}

// Shows the scene without checking a limit or recording it as played. Only the argument's type
// tells this overload from the one that takes a bool.
Routine SugorokuFlowJob::PlayCutScene(int cutSceneId, int subId, int startIndex) {
    SaveData::SetLockSave(true);
    co_yield ShowCutScene(cutSceneId, subId, startIndex);
    SaveData::SetLockSave(false);
}

Routine SugorokuFlowJob::PlayFieldAnimation(int itemId, TreasureType chestType) {
    return PlayFieldAnimation(PlayerCell(), itemId, chestType, false);
}

// Plays the stop clip once and then leaves the panel in its endless afterStop clip. A panel
// without a stop clip does nothing at all and gets no playStop mark.
Routine SugorokuFlowJob::PlayFieldAnimation(MapCell cell, int itemId, TreasureType chestType, bool noWait) {
    SpriteAnim* anim = PlayPanelClip(cell, PanelClip::stop);
    if (!anim) co_return;
    // An id of 0 stands for no prize, and the clip then keeps its own picture.
    if (itemId != 0) {
        if (const std::string& icon = PrizeIcon(itemId, chestType); !icon.empty())
            anim->SetCell("Item", icon);
    }
    SetRunBit(cell, PanelBit::playStop);
    // Without the wait, afterStop takes over in the same frame, if the panel has it.
    if (!noWait) co_yield AwaitClip(anim);
    PlayPanelClip(cell, PanelClip::afterStop, PlayOptions::endless);
}

Routine SugorokuFlowJob::PlayFieldBeforeAnimation(bool currentPanel) {
    const MapCell cell = currentPanel ? PlayerCell() : Neighbour(PlayerCell(), Run().direction);
    co_yield AwaitClip(PlayPanelClip(cell, PanelClip::beforeStop));
    co_yield NextFrame;
}

void SugorokuFlowJob::PlayAfterMoveAnimation() {
    // A panel without the clip gets no mark.
    if (PlayPanelClip(PlayerCell(), PanelClip::afterMove)) SetRunBit(PlayerCell(), PanelBit::playAfterMove);
}

Routine SugorokuFlowJob::Transition(std::string name) {
    // The transition outlives the wait by a second, so the caller goes on while it is still on
    // screen.
    DestroyAfter(CreatePrefab::CreateTransition(name), transitionLifeSeconds);
    return WaitForSeconds(transitionSeconds);
}

Routine SugorokuFlowJob::SelectStartPoint() {
    // With one start point or none there is nothing to choose, and the empty routine leaves
    // nothing to wait for.
    if (SelectStartPointJob::GetCheckPoint(Run().questLevel).size() <= 1) return {};
    // Without it the wait would end at once, with the screen left open.
    CreatePrefab::CreateMenu("SelectStartPoint")->Require<SelectStartPointJob>();
    return SelectStartPointJob::WaitClosed();
}

}  // namespace Ombrisel2
