/*
 * Checks the rules that build a battle from a save, with no scene: FromSave makes both sides, then
 * the Place functions and RefillHand put figures, chests and objects on the board and in the
 * hands. The fixture gives each side ten figures of one kind. Tests change the save or the master
 * rows first and call FromSave after that, since the sides and the stage are built at that moment.
 * Random choices are made certain, counted over many battles or replayed from the same seed.
 */
#include "battle/rules/BattleSetup.h"
#include "support/BattleBoardTest.h"

namespace Ombrisel2 {
namespace {

using namespace BattleSetup;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BattleSetupTest : public BattleBoardTest {
protected:
    BattleSetupTest() {
        saveData.battleData.characterId = 1;
        saveData.sugorokuData.questLevel = 2;
        EnemyCharacterData& opponent = saveData.battleData.enemyCharacterData.emplace();
        opponent.enemyMasterId = opponent.characterId = 1;
        opponent.troopData.InsertFigure(foeId).AddFigureCount(1, 10);
        opponent.hp = 15;
        Troop() = {};
        Troop().InsertFigure(allyId).AddFigureCount(1, 10);
    }

    TroopData& Troop() { return saveData.characterDataList.GetCharacterData(1)->troopData; }
    static std::vector<Cell> CellsOf(const std::vector<PlacedObject>& placed) {
        std::vector<Cell> cells;
        for (const PlacedObject& each : placed) cells.push_back(each.cell);
        return cells;
    }
    // Row y of the stage has the ID y + 1, so row 0 is found under 1.
    StageShapeMaster& StageRow(int y) { return AddRow(stageShapeMaster, y + 1); }
};

TEST_F(BattleSetupTest, TheSidesComeFromTheSave) {
    Equip();
    saveData.equipDataList.equipDataList.emplace_back(ally.equipId, false).SetEnhance(3);
    Troop().InsertFigure(allyId).equipId = ally.equipId;
    // Inserting the same figure again returns its existing entry, so the troop now holds ten of
    // the first level and one of level 4.
    Troop().InsertFigure(allyId).AddFigureCount(4, 1);
    EXPECT_FALSE(FromSave(saveData).playerParam[Side::Enemy].hasCharacterFigure());

    Troop().InsertFigure(101).AddFigureCount(2, 1);
    AddRow(characterMaster, 1).charaGauge = 150;
    data = FromSave(saveData);
    EXPECT_THAT(player().deck, SizeIs(11)) << "the character's own figure waits for the gauge";
    EXPECT_THAT(player().deck, testing::Contains(GameFigureParam{Side::Player, 4, allyId, ally.equipId, 3}));
    // 40.96 is cut to 40 before the character's 150 percent makes it 60; cutting only at the end
    // would give 61.
    EXPECT_EQ(player().comboMax, 60) << "64 x 64 / 100, rounded down, and half again";
    EXPECT_EQ(enemy().characterFigure, (GameFigureParam{Side::Enemy, 2, 101, 0, 0, true}));
    EXPECT_EQ(enemy().hp, 15);
    EXPECT_EQ(enemy().hpMax, 20);
    EXPECT_THAT(enemy().deck, testing::Each(enemy().deck.at(9))) << "one enhancement for a type";
}

TEST_F(BattleSetupTest, AComboRateOfZeroMakesAGaugeThatEveryMoveFills) {
    Troop().InsertFigure(101).AddFigureCount(1, 1);
    StageRow(0).stageComboRate = 0;
    data = FromSave(saveData);
    EXPECT_EQ(player().comboMax, 0);
    // Full at once, though the move adds nothing, so the character's figure can go in and is the
    // next one drawn.
    ASSERT_TRUE(player().AddCombo(0));
    player().InsertCharacterFigure();
    EXPECT_TRUE(player().PopFigure().value().characterFigure);
}

TEST_F(BattleSetupTest, LargerStagesBeginWithMoreFiguresUnlessAgainstABoss) {
    data = FromSave(saveData);
    EXPECT_THAT(PlaceFigures(data, true), ElementsAre(Cell{3, 3}, Cell{4, 4}, Cell{4, 3}, Cell{3, 4}));
    EXPECT_EQ((data.panel.putFigure[{4, 3}]->player), Side::Enemy);

    // The emptied rows stay empty in the master table, so the passes play with 0, 1, 2, 3 and 4
    // rows missing, and the figures per side fall from 5 to 3.
    for (const auto& [emptyRow, figures] : {std::pair{-1, 5}, {0, 4}, {1, 4}, {7, 4}, {6, 3}}) {
        if (emptyRow >= 0) StageRow(emptyRow).stageShape = {};
        data = FromSave(saveData);
        for (const Cell cell : PlaceFigures(data, false)) EXPECT_TRUE(data.panel.HasPanel(cell));
        EXPECT_EQ(data.panel.PutFigureCount(Side::Player), figures);
        EXPECT_EQ(data.panel.PutFigureCount(Side::Enemy), figures);
    }
}

TEST_F(BattleSetupTest, ADryDeckLeavesCellsAndSlotsEmpty) {
    data = FromSave(saveData);
    // Each side wants five figures on a full stage. The player places its 1 and has none for the
    // hand; the enemy places 5 of 7, and its last 2 fill slots 0 and 1.
    player().deck.resize(1);
    enemy().deck.resize(7);
    EXPECT_THAT(PlaceFigures(data, false), SizeIs(1 + 5));
    EXPECT_THAT(RefillHand(player()), IsEmpty());
    EXPECT_THAT(RefillHand(enemy()), ElementsAre(0, 1));
}

TEST_F(BattleSetupTest, ObjectsAppearAtTheirTurnAtTheQuestsLevel) {
    constexpr int late = 3;
    // A positive destroyTurn gives an object its life and lets it appear at turn 0; a negative one
    // delays it, here to turn 3.
    AddRow(battleObjectMaster, objectId).destroyTurn = 2;
    AddRow(battleObjectMaster, late).destroyTurn = -3;
    StageRow(0).stageShape = {objectId, late, late, 1};
    AddRow(enemyMaster, 1).battlePanelObject = {objectId, 0, late, late};
    data = FromSave(saveData);
    // The figure keeps the second late object off its cell, so turn 3 brings only the one at {1,
    // 0}.
    data.panel.putFigure[{2, 0}] = foe;

    EXPECT_THAT(CellsOf(PlaceStageObjects(data, 0)), ElementsAre(Cell{0, 0}));
    EXPECT_EQ(data.panel.panelObject[Cell{}]->level, 2);
    EXPECT_EQ(data.panel.panelObject[Cell{}]->turnLife, 2);
    EXPECT_THAT(PlaceStageObjects(data, 2), IsEmpty());
    EXPECT_THAT(CellsOf(PlaceStageObjects(data, 3)), ElementsAre(Cell{1, 0}));
    for (const auto& [turn, count] : {std::pair{0, 1}, {2, 0}, {3, 2}})
        EXPECT_THAT(PlaceEnemyObjects(data, turn), SizeIs(count)) << turn;
}

TEST_F(BattleSetupTest, ChestsAndObjectsGoOnlyWhereTheyCanBeEnclosedAndNeverInTheMiddle) {
    AddRow(enemyMaster, 1).rndAppearItem = {5, 6, 7};
    AddRow(enemyMaster, 1).battlePanelObject.fill(objectId);
    for (int y = 0; y < Cell::boardWidth; ++y) StageRow(y).stageShape = {};
    // Panels stand at x 1 to 5. The two ends lack a neighbour on one side, {3, 3} and {4, 3} are
    // in the middle, and {2, 3} is left for just one of the three chests.
    StageRow(3).stageShape = {0, 1, 1, 1, 1, 1};
    data = FromSave(saveData);
    // Chests are certain for character 3, so chance has no part in the result.
    data.characterId = 3;
    GameData other = data;
    EXPECT_THAT(PlaceChests(data), ElementsAre(Cell{2, 3}));
    EXPECT_THAT(CellsOf(PlaceEnemyObjects(other, 0)), ElementsAre(Cell{2, 3}));
}

TEST_F(BattleSetupTest, EveryEntryOfTheEnemysObjectsTakesACellThoughOnlyThoseDueArePlaced) {
    constexpr int late = 3;
    AddRow(battleObjectMaster, late).destroyTurn = -3;
    for (int y = 0; y < Cell::boardWidth; ++y) StageRow(y).stageShape = {};
    // Of its free cells only the first is not in the middle.
    StageRow(3).stageShape = {0, 1, 1, 1, 1, 1};
    // With a single free cell, the first entry uses it up. An empty entry or one not yet due still
    // takes it, so the objectId behind it finds none; at turn 3 the late object itself is placed.
    const struct {
        std::array<int, 2> list;
        int turn;
        std::vector<Cell> placed;
    } cases[] = {{{objectId, 0}, 0, {{2, 3}}},
                 {{0, objectId}, 0, {}},
                 {{late, objectId}, 0, {}},
                 {{late, objectId}, 3, {{2, 3}}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        AddRow(enemyMaster, 1).battlePanelObject = {each.list[0], each.list[1]};
        data = FromSave(saveData);
        EXPECT_EQ(CellsOf(PlaceEnemyObjects(data, each.turn)), each.placed);
    }
    EXPECT_EQ((data.panel.panelObject[{2, 3}].value().battleObjectId), late);
}

TEST_F(BattleSetupTest, EachPlacedObjectDrawsItsDelayRightAfterItsCellAtTheStartOrLater) {
    constexpr int late = 3;
    AddRow(battleObjectMaster, late).destroyTurn = -3;
    for (int y = 0; y < Cell::boardWidth; ++y) StageRow(y).stageShape = {};
    // Three free cells, none in the middle.
    StageRow(0).stageShape = {1, 1, 1, 1, 1};
    for (const int turn : {0, 3}) {
        SCOPED_TRACE(turn);
        AddRow(enemyMaster, 1).battlePanelObject = {turn == 0 ? objectId : late, 0, late};
        data = FromSave(saveData);
        std::vector<Cell> left = GetFreePanel(data.panel);
        ASSERT_EQ(left.size(), 3u);

        constexpr int seed = 7;
        // Seeded after FromSave, so both generators are level right before the draws under test.
        Random::InitState(seed);
        RandomGenerator expected(seed);
        const auto take = [&] {
            const auto drawn = left.begin() + expected.Range(0, static_cast<int>(left.size()));
            const Cell cell = *drawn;
            left.erase(drawn);
            return cell;
        };
        std::vector<PlacedObject> wanted;
        // Braces evaluate from left to right, so the cell is drawn before the delay.
        wanted.push_back({take(), expected.Range(0.0f, 0.5f)});
        take();
        const Cell last = take();
        // The empty second entry drew a cell but no delay. The third draws its cell on both turns,
        // but a delay only at turn 3, when it is due.
        if (turn == 3) wanted.push_back({last, expected.Range(0.0f, 0.5f)});

        EXPECT_EQ(PlaceEnemyObjects(data, turn), wanted);
        EXPECT_EQ(Random::Range(0, 1 << 30), expected.Range(0, 1 << 30)) << "not a draw more or less";
    }
}

TEST_F(BattleSetupTest, ChestsAreRareButForTheThirdCharacter) {
    constexpr int battles = 500;
    AddRow(enemyMaster, 1).rndAppearItem = {5, 0, 7};
    const auto chestsFor = [&](int character) {
        std::map<int, int> found;
        for (int i = 0; i < battles; ++i) {
            Lay({});
            data.characterId = character;
            for (const Cell cell : PlaceChests(data)) ++found[data.panel.panelItem[cell]->itemId];
        }
        return found;
    };
    EXPECT_EQ(chestsFor(3), (std::map<int, int>{{5, battles}, {7, battles}}));
    std::map<int, int> found = chestsFor(1);
    // Over 500 battles that is 165 within 35, and 30 within 18 below: each a little over three
    // standard deviations, so chance alone rarely fails the test.
    EXPECT_NEAR(found[5], 0.33 * battles, 35);
    EXPECT_NEAR(found[7], 0.06 * battles, 18);
}

}  // namespace
}  // namespace Ombrisel2
