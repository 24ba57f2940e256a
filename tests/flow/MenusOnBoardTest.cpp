/*
 * Opens menu screens from a running board and checks that taps, back presses and drags made there
 * end up where they belong. Open stages a run on the quest's start panel, after an optional change
 * to the save, and the tests then walk through the screens by control name. One test carries a
 * troop edit into a battle and counts the figures that fight. The others watch the board's own
 * reactions, its quest window and the cell of its piece, to see whether input got through to it.
 */
#include "battle/BattleRoot.h"
#include "core/dialog/SystemMessageJob.h"
#include "data/global/SceneName.h"
#include "engine/scene/Engine.h"
#include "pilot/BoardStaging.h"
#include "pilot/Duel.h"
#include "questboard/flow/SugorokuFlowJob.h"
#include "questboard/info/QuestInfoWindowJob.h"
#include "support/MainMenuTest.h"

namespace Ombrisel2 {
namespace {

constexpr int questId = 101;
constexpr int enemyId = 101;
constexpr int footman = 1, herbalist = 2;

/// The menu's screens over a real board, which goes on listening for swipes and the back key beneath them.
class MenusOnBoardTest : public MainMenuTest {
protected:
    void Open(const Staging::Prepare& prepare = {}) {
        Staging::OpenBoardAt(pilot, questId, PanelEffect::Start, prepare);
    }

    // A troop in battle is spread over deck, hand and panel, so it is put together again from all
    // three. Empty hand slots and cells are skipped, and so are figures placed by the other side.
    static std::vector<GameFigureParam> FiguresInBattle() {
        const GamePlayerParam& player = BattleRoot::Data().playerParam[Side::Player];
        std::vector<GameFigureParam> figures = player.deck;
        for (const auto& held : player.hand) {
            if (held) figures.push_back(*held);
        }
        for (const auto& placed : BattleRoot::Data().panel.putFigure) {
            if (placed && placed->player == Side::Player) figures.push_back(*placed);
        }
        return figures;
    }
};

TEST_F(MenusOnBoardTest, TheTroopEditedBeforeABattleIsTheOneThatFights) {
    constexpr int reserve = 1;
    Open([](SaveData& save) {
        for (int lesson = 1; lesson <= 4; ++lesson) save.questDataList.AddPlayedCutScene(lesson);
        TroopData troop;
        troop.FindTroopFigureData(footman).AddFigureCount(1, 8);
        save.characterDataList.GetCharacterData(1)->SetTroop(reserve, troop);
    });
    const MapCell enemyCell = Staging::CellsWith(LiveSave().sugorokuData, PanelEffect::Enemy).at(0);
    // Cell, enemy and step have to be in place before the menu scene loads, because the scene goes
    // by them to open the versus screen.
    SugorokuSystem::SetPlayerCell(enemyCell);
    Staging::SetEnemy(LiveSave(), enemyId);
    SugorokuSystem::SetEventStep(BattleStep::Versus);
    Engine::Get().LoadScene(SceneName::menu);
    ASSERT_TRUE(AwaitScreen("VsScreen"));

    Tap({"troopChangeButtonRight", "editTroopButton", "cell1", "levelRow1", "inTroopFigureAmountUp1",
         "inTroopFigureAmountUp1", "figureDetailButton", "equipSlot0"});
    EXPECT_FALSE(Offers("menuButton"));
    Tap({"equipButton", "backAllButton", "battleButton"});
    ASSERT_TRUE(Duel::AwaitTurn(pilot));

    const std::vector<GameFigureParam> figures = FiguresInBattle();
    const auto isNewcomer = [](const GameFigureParam& figure) {
        return figure.figureId == herbalist && figure.level == 2 && figure.equipId > 0;
    };
    // The reserve was stored with 8 footmen and no herbalist. Two taps on the up button add 2
    // herbalists of level 2, and equipping the figure once gives the piece to both.
    EXPECT_EQ(std::ranges::count_if(figures, isNewcomer), 2);
    EXPECT_EQ(std::ranges::count(figures, footman, &GameFigureParam::figureId), 8);
}

TEST_F(MenusOnBoardTest, TheKeyThatClosesAMessageDoesNotReachTheBoard) {
    Open([](SaveData& save) { save.characterDataList.GetCharacterData(1)->cost = 1; });
    Tap({"menuButton", "edit", "editButton"});
    Back();
    ASSERT_TRUE(SystemMessageJob::instance());
    // The first press was answered with the message. This one closes it and must go no further,
    // neither to the editor nor to the board.
    Back();
    EXPECT_FALSE(QuestInfoWindowJob::instance());
    EXPECT_TRUE(Offers("figureDetailButton"));

    Open();
    LiveSave().itemDataList.itemDataList.clear();
    Tap({"menuButton", "items"});
    ASSERT_TRUE(SystemMessageJob::instance());
    Back();
    EXPECT_FALSE(QuestInfoWindowJob::instance());
    Back();
    EXPECT_TRUE(QuestInfoWindowJob::instance()) << "the next press is the board's";
}

TEST_F(MenusOnBoardTest, ADragInTheExchangeDoesNotMoveThePiece) {
    Open();
    const MapCell start = SugorokuSystem::PlayerCell();
    Tap({"menuButton", "exchangeCrystal", "buyButton"});
    ASSERT_TRUE(SystemMessageJob::instance());
    Back();
    // From (180, 200) the drags end at (250, 270) and (250, 130), and the 120 steps give a move
    // time to show.
    for (const Vec2 drag : {Vec2(70, 70), Vec2(70, -70)}) pilot.Drag({180, 200}, Vec2(180, 200) + drag);
    pilot.Step(120);
    EXPECT_EQ(SugorokuSystem::PlayerCell(), start);
}

}  // namespace
}  // namespace Ombrisel2
