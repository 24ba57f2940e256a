/*
 * Stages one battle and plays it through the screen. Open writes the battle into the save that
 * Staging::Open hands over, AwaitTurn steps until the flow asks for a choice, and PlayBestMove
 * answers with taps. Disagreement then holds the view against the battle's data, cell by cell.
 */
#include "pilot/Duel.h"

#include "battle/BattleRoot.h"
#include "battle/flow/BattleFlowJob.h"
#include "battle/rules/BattleAI.h"
#include "battle/rules/EnemyBuilder.h"
#include "battle/view/BattleChara.h"
#include "battle/view/BattlePanel.h"
#include "battle/view/BattlePanelItem.h"
#include "battle/view/BattlePanelObject.h"
#include "engine/scene/Engine.h"
#include "pilot/Sight.h"

namespace Ombrisel2::Duel {
namespace {

constexpr int firstQuest = 1;
constexpr int lessons = 4;

void Arrange(SaveData& save, const Order& order) {
    save.characterDataList.Insert(order.characterId);
    save.characterDataList.RecoveryAll();
    SugorokuData& run = save.sugorokuData;
    run.isPlay = run.isBattle = true;
    run.questId = firstQuest;
    run.questLevel = 1;
    run.party = {order.characterId};
    for (int lesson = 1; lesson <= lessons; ++lesson) save.questDataList.AddPlayedCutScene(lesson);

    BattleData& battle = save.battleData;
    battle.characterId = order.characterId;
    battle.currentPanelID = order.themeId;
    battle.isBoss = order.isBoss;
    battle.enemyCharacterData = BuildEnemy({order.enemyId, order.rank, order.isBoss});
    // Needs the enemy built above; both copies of its health start at its full total.
    battle.enemyHp = battle.enemyCharacterData->hp = battle.enemyCharacterData->TotalHP();
}

}  // namespace

void Open(Pilot& pilot, const Order& order, const Staging::Prepare& prepare) {
    Staging::Open(pilot, [&](SaveData& save) {
        // Arrange comes second, so the quest, party and battle fields that it sets win over what
        // `prepare` put there.
        if (prepare) prepare(save);
        Arrange(save, order);
    });
}

bool IsPlayersTurn() {
    const BattleFlowJob* flow = BattleFlowJob::instance();
    // With no flow the answer is no, so this can be asked outside a battle too, as the monkey
    // does.
    return flow && flow->CurrentState() == BattleFlowJob::State::Select;
}

bool AwaitTurn(Pilot& pilot) {
    const bool came = pilot.Await("the player's turn", IsPlayersTurn, 6000);
    pilot.Step(2);
    return came;
}

Vec2 PointOf(Cell cell) {
    return WorldToScreen(BattleRoot::GetPanelPosition(cell));
}

Vec2 PointOfHand(int slot) {
    return WorldToScreen(Engine::Get().SceneRoot()->Find(fmt::format("hand{}", slot))->WorldPosition());
}

void PlayBestMove(Pilot& pilot) {
    const std::optional<BattleAI::AIScore> best = BattleAI::BestMove(BattleRoot::Data());
    if (!best) return Log::Error("The player is asked for a move, and has none");
    // All three points are worked out before the first tap, so they are those of the hand and
    // board as the move was chosen. Each round takes five frames: two for the tap and three after
    // it.
    for (const Vec2 point : {PointOfHand(best->figureIdx), PointOf(best->cell), PointOf(best->cell)}) {
        pilot.TapAt(point);
        pilot.Step(3);
    }
}

std::string Disagreement() {
    const GamePanel& board = BattleRoot::Data().panel;
    for (const Cell cell : cellsByRow) {
        const BattleFigure* figure = BattleChara::Required().GetFieldChara(cell);
        // Objects and chests are compared by presence alone, as `!` turns both sides into
        // booleans. A figure must also be the one that the board has there.
        const std::pair<const char*, bool> checks[]{
            {"panel", BattlePanel::Required().HasPanel(cell) == board.map[cell]},
            {"figure", figure ? figure->figureParam() == board.putFigure[cell] : !board.putFigure[cell]},
            {"object", !BattlePanelObject::Required().GetPanelObject(cell) == !board.panelObject[cell]},
            {"chest", !BattlePanelItem::Required().GetItem(cell) == !board.panelItem[cell]},
        };
        // Only the first mismatch is told, for example "the figure at 1, 2".
        for (const auto& [what, agrees] : checks) {
            if (!agrees) return fmt::format("the {} at {}, {}", what, cell.x, cell.y);
        }
    }
    return {};
}

}  // namespace Ombrisel2::Duel
