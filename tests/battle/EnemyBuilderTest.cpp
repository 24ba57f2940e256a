#include "battle/rules/EnemyBuilder.h"
#include "support/TestData.h"

namespace Ombrisel2 {
namespace {

using Correct = SugorokuMaster::BattleCorrectType;

/// Figures 22, 23 and 24 cost 2, 3 and 4, on a stage of 64 panels.
class EnemyBuilderTest : public DataTest {
protected:
    EnemyBuilderTest() {
        StartNewGame();
        for (const int cost : {2, 3, 4}) AddFigure(20 + cost).parameter[FigureMaster::Param::Cost] = cost;
    }

    EnemyCharacterData Build(std::array<int, EnemyMaster::troopSlotCount> figures, int budget, bool isBoss) {
        AddRow(enemyMaster, 1).troopFigure = figures;
        // The rank at which an enemy has a budget of 100, so that the cell's percentage is the budget.
        static_assert((100 - Define::defaultCost) % CharacterMaster::costPerRank == 0);
        order.rank = 1 + (100 - Define::defaultCost) / CharacterMaster::costPerRank;
        order.battleCorrect[Correct::Cost] = budget;
        order.isBoss = isBoss;
        return BuildEnemy(order);
    }

    /// Each figure with the levels of its units, as "22:1112 23:11".
    static std::string Describe(const TroopData& troop) {
        std::vector<std::string> entries;
        for (const TroopFigureData& entry : troop.troopData) {
            std::string& text = entries.emplace_back(fmt::format("{}:", entry.figureId));
            for (int level = 1; level <= Define::maxFigureLevel; ++level)
                text.append(entry.FigureCount(level), static_cast<char>('0' + level));
        }
        return fmt::to_string(fmt::join(entries, " "));
    }

    EnemyOrder order{.enemyMasterId = 1};
};

TEST_F(EnemyBuilderTest, TheBudgetGoesOnVarietyThenNumbersThenLevels) {
    const struct {
        std::array<int, EnemyMaster::troopSlotCount> figures;
        int budget;
        bool isBoss;
        const char* troop;
    } cases[] = {
        // One type only rises in level: a boss has five units, any other three more on this stage.
        {{22}, 17, true, "22:22233"},
        {{22}, 17, false, "22:11111112"},
        {{22}, 500, true, "22:99999"},
        // Trades cost 11, 13 and 14, which reaches the budget and is undone; 1 is left for a level.
        {{24, 0, 22, 23}, 14, true, "22:112 23:1 24:1"},
        // The fourth trade leaves one of the cheapest and is undone, at 14; three more of them fit.
        {{24, 0, 22, 23}, 20, true, "22:11111 23:11 24:1"},
        // The cheapest reach their limit at 28, and then the next type has its turn.
        {{22, 23, 24}, 34, true, "22:111111111 23:1111 24:1"},
        // All are at their limits at 81.
        {{22, 23, 24}, 91, true, "22:222222222 23:111111112 24:111111111"},
        // A type that is listed twice is traded for itself, which must come to an end.
        {{22, 22}, 18, true, "22:111111111"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Describe(Build(each.figures, each.budget, each.isBoss).troopData), each.troop);
}

TEST_F(EnemyBuilderTest, ATroopFillsHalfTheStageAtMostAndCarriesItsEquipment) {
    AddRow(figureMaster, 22).parameter[FigureMaster::Param::LimitCount] = 99;
    AddRow(enemyMaster, 1).troopFigureEquip = {5, 6};
    const TroopData troop = Build({23, 22}, 200, false).troopData;
    EXPECT_EQ(troop.FigureCountAll(), 32);
    EXPECT_EQ(troop.TotalCost(), 200);
    EXPECT_EQ(troop.Find(22)->equipId, 6);
    EXPECT_EQ(troop.Find(23)->equipId, 5);
}

TEST_F(EnemyBuilderTest, TheCellCorrectsRankAndHitPoints) {
    order.battleCorrect[Correct::HP] = 150;
    order.battleCorrect[Correct::Rank] = 2;
    const EnemyCharacterData enemy = Build({22}, 16, false);
    EXPECT_EQ(enemy.cost, 16) << "the corrected rank does not raise the budget";
    EXPECT_EQ(enemy.rank, order.rank + 2);
    EXPECT_EQ(enemy.maxHp, 8);
    EXPECT_EQ(enemy.hp, 24);
}

TEST_F(EnemyBuilderTest, TooSmallABudgetIsReportedAndLeavesTheStartingFigures) {
    EXPECT_EQ(Describe(Build({22, 23}, 9, true).troopData), "22:11111");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Ombrisel2
