/*
 * Offers the cells a run may begin from and holds its routine until one is taken. Start builds the
 * list, opens the overview and wires the buttons, and Select moves both maps to the point at hand.
 * Pay runs beside Start and reports back through `selected`, which Start polls before it closes
 * the screen.
 */
#include "questboard/info/SelectStartPointJob.h"

#include "core/input/ClickAction.h"
#include "core/screen/CreatePrefab.h"
#include "core/screen/TweenPlayer.h"
#include "core/sound/SEPlayer.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "questboard/ScreenTexts.h"
#include "questboard/board/QuestMainJob.h"
#include "questboard/board/SugorokuMap.h"
#include "questboard/board/SugorokuSystem.h"
#include "questboard/info/QuestMapJob.h"

namespace Ombrisel2 {
namespace {

constexpr int askPayText = 882;
constexpr int startPanelText = 884;
constexpr int checkPointText = 885;

}  // namespace

// The default quest id stands for the run's own record, while another id is looked up in the save
// by quest and level. The id does not reach the default lookups, which read the built board
// whatever quest is asked for.
std::vector<SelectStartPointJob::MovePoint> SelectStartPointJob::GetCheckPoint(int level, int questId,
                                                                               PanelAt panelAt, RowAt rowAt) {
    if (!panelAt) panelAt = [](int x, int y) { return SugorokuMap::instance()->GetPanelMaster(x, y); };
    if (!rowAt) rowAt = [](int x, int y) { return SugorokuMap::instance()->GetSugorokuMaster(x, y); };
    const QuestData& kept = questId == QuestInfoList::currentQuest
                                ? QuestDataList::GetCurrentData()
                                : LiveSave().questDataList.GetData(questId, level);

    using enum SugorokuPanelMaster::EffectType;
    std::vector<MovePoint> points;
    for (int index = 0; index < QuestMapMaster::MapWidth * QuestMapMaster::MapHeight; ++index) {
        const auto [x, y] = QuestMapMaster::CellOf(index);
        const SugorokuPanelMaster* panel = panelAt(x, y);
        if (!panel) continue;
        // Goes to the front, so that a start leads the list and is shown first, whatever its cell
        // index.
        if (panel->effect == Start) points.insert(points.begin(), {true, x, y, 0});
        // The price grows with the level: an openCondition of 200 costs 600 at level 3.
        if (panel->effect == CheckPoint && kept.IsBit(x, y, QuestPanelInfo::PanelInfoBit::checkPoint))
            points.push_back({false, x, y, level * rowAt(x, y)->openCondition});
    }
    return points;
}

void SelectStartPointJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, message, startExpense, leftCursor, rightCursor, selectButton);
}

Routine SelectStartPointJob::Start() {
    pointList = GetCheckPoint(SugorokuSystem::Run().questLevel);
    overview = CreatePrefab::CreateMenu("QuestMap");
    // Comes after the two lines above, since it reads the list and requires the overview's
    // QuestMapJob.
    Select(0);

    SetClick(leftCursor, [this] {
        if (!haveOwner) Select(selectIndex - 1);
    });
    SetClick(rightCursor, [this] {
        if (!haveOwner) Select(selectIndex + 1);
    });
    SetClick(selectButton, [this] {
        if (IsOwner()) StartRoutine(Pay(pointList[selectIndex]));
    });
    co_yield WaitUntil([this] { return selected; });
    SugorokuMap::instance()->SetPlayerPositionCenter();
    TweenPlayer::Play(overview, TweenGroup::Close);
    co_yield Close();
}

void SelectStartPointJob::OnDestroy() {
    Destroy(overview);
    GameBehaviour::OnDestroy();
}

void SelectStartPointJob::Select(int index) {
    const int count = static_cast<int>(pointList.size());
    // Adding the count keeps the remainder from going negative: of 4 points, -1 becomes 3 and 4
    // becomes 0. The list must not be empty, or this divides by zero.
    selectIndex = (index + count) % count;
    const MovePoint& point = pointList[selectIndex];
    message->SetText(TextMaster::GetText(point.isStart ? startPanelText : checkPointText));
    startExpense->SetText(std::to_string(point.gold));
    SugorokuMap::instance()->SetCenter(point.x, point.y);
    QuestMapJob::Required().SetCenter(point.x, point.y);
}

Routine SelectStartPointJob::Pay(MovePoint point) {
    PlayerData& player = LiveSave().playerData;
    if (point.isStart) {
        selected = true;
    } else if (player.Gold() < point.gold) {
        co_yield Tell(ScreenText::notEnoughGold);
    } else {
        co_yield AskYesNo(askPayText, point.gold);
        selected = SystemMessageJob::isYes;
    }
    // A refusal or a No frees the buttons again, while a choice keeps them locked as the screen
    // closes.
    haveOwner = selected;
    if (!selected || point.isStart) co_return;

    // Nothing yields between setting `selected` and the end, so Start cannot go on with the gold
    // taken and the piece not yet moved.
    player.AddGold(-point.gold);
    SEPlayer::Play("Coins");
    SugorokuSystem::SetPlayerCell({point.x, point.y});
    QuestMainJob::instance()->sugorokuChara()->SetPosition(point.x, point.y);
}

}  // namespace Ombrisel2
