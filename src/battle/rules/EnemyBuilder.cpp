/*
 * Turns an enemy's master row and an order into an enemy whose troop is bought with a budget.
 * `BuildEnemy` derives the budget from the rank and the cell's corrections, lets a `TroopMaker`
 * spend it, and then works out the hit points. `Make` starts from the smallest troop of the
 * cheapest type, trades for variety, fills up the numbers and raises levels. These stages all
 * change the one `troop`, so each has only what the earlier ones left of the budget.
 */
#include "battle/rules/EnemyBuilder.h"

#include "data/global/GlobalData.h"
#include "engine/base/Log.h"

namespace Ombrisel2 {
namespace {

using Correct = SugorokuMaster::BattleCorrectType;

constexpr int leastFigures = 5;

/// Makes one troop from an enemy's figure types and a budget.
class TroopMaker {
public:
    // The least count is 5 plus, for an ordinary enemy, the stage's default: a default of 7 gives
    // 12, while a boss gets 5. The greatest is half the stage's panels, rounded down.
    TroopMaker(const EnemyMaster& enemy, bool isBoss, int budget)
        : character(Masters().characterMaster.Get(enemy.charaId)),
          budget(budget),
          troopMinCount(leastFigures +
                        (isBoss ? 0 : StageShapeMaster::GetDefaultFigureCount(enemy.stageShape))),
          troopMaxCount(StageShapeMaster::GetStagePanelCount(enemy.stageShape) / 2) {
        // The two lists run in parallel, so an entry without a positive ID drops its equipment as
        // well.
        for (size_t i = 0; i < enemy.troopFigure.size(); ++i) {
            if (enemy.troopFigure[i] > 0)
                types.push_back(
                    {&Masters().figureMaster.Get(enemy.troopFigure[i]), enemy.troopFigureEquip[i]});
        }
        // `Cheapest` and `Fill` rely on this order. Types of equal cost keep the order of the
        // master row.
        std::ranges::stable_sort(types, {},
                                 [](const EnemyFigureData& type) { return type.figureMaster->Cost(1); });
    }

    TroopData Make() {
        if (types.empty()) return troop;
        Cheapest().AddFigureCount(1, troopMinCount);
        // A budget too small for the least count still yields that troop. What is left is then
        // negative, so `UseLeftCost` can pay no positive price.
        if (budget < troop.TotalCost()) {
            Log::Error("コストが足りません {}", budget);
        } else if (types.size() > 1) {
            Trade();
            Report("EnemyTroop1");
            Fill();
            Report("EnemyTroop2");
        }
        UseLeftCost();
        Report("EnemyTroop");
        return troop;
    }

    int MinCount() const { return troopMinCount; }

private:
    struct EnemyFigureData {
        const FigureMaster* figureMaster;
        int equipID;
    };

    TroopFigureData& Cheapest() { return troop.InsertFigure(types.front().figureMaster->ID); }

    void Add(const EnemyFigureData& type) {
        TroopFigureData one(type.figureMaster->ID, type.equipID);
        one.AddFigureCount(1, 1);
        troop.AddFigureData(one);
    }

    bool HasRoom(const EnemyFigureData& type) const {
        const TroopFigureData* entry = troop.Find(type.figureMaster->ID);
        return (entry ? entry->FigureCountAll() : 0) < type.figureMaster->GetLimitCount(character);
    }

    /// Swaps the cheapest figures for each of the others in turn; the swap that went too far is undone.
    void Trade() {
        TroopData before = troop;
        // Bounded, since a type that is listed twice would be swapped for itself for ever.
        for (int swaps = 0; swaps < troopMinCount * std::ssize(types); ++swaps) {
            // The cheapest type has to keep more than a third of the least count for another swap
            // to start. With 12, swaps go on from 12 down to 4, and the undone last one leaves 5,
            // if the budget lasts that long.
            if (troop.TotalCost() >= budget || troopMinCount / 3 >= Cheapest().FigureCount(1)) break;
            before = troop;
            Cheapest().AddFigureCount(1, -1);
            // Skips index 0, the cheapest, and goes round the rest: three types give 1, 2, 1, 2.
            Add(types[1 + swaps % (types.size() - 1)]);
        }
        // `before` was found under budget, or is the untouched starting troop, so the stage always
        // ends within the budget.
        troop = before;
    }

    /// Adds each type up to its limit, the cheapest first.
    void Fill() {
        for (const EnemyFigureData& type : types) {
            while (HasRoom(type)) {
                const TroopData before = troop;
                Add(type);
                if (troop.FigureCountAll() <= troopMaxCount && troop.TotalCost() <= budget) continue;
                troop = before;
                // Ends the whole fill, not just this type, since the types still to come cost no
                // less.
                return;
            }
        }
    }

    void UseLeftCost() {
        int left = budget - troop.TotalCost();
        // Passes repeat until one raises nothing, because a raised entry may be affordable again
        // at its next level.
        for (bool raised = true; std::exchange(raised, false);) {
            for (TroopFigureData& entry : troop.troopData) {
                const int level = entry.GetMinLevel().value_or(Define::maxFigureLevel);
                if (level >= Define::maxFigureLevel) continue;
                const int price =
                    entry.GetFigureMaster()->Cost(level + 1) - entry.GetFigureMaster()->Cost(level);
                // With 10 left and a price of 3, three figures rise and 1 is left. Only the lowest
                // level is raised, so the levels within an entry stay close together.
                for (; left >= price && entry.FigureCount(level) > 0; left -= price) {
                    entry.AddFigureCount(level, -1);
                    entry.AddFigureCount(level + 1, 1);
                    raised = true;
                }
            }
        }
    }

    void Report(const char* stage) const {
        Log::Info("[{}] troopTotalCost = {}, figureCount = {}", stage, troop.TotalCost(),
                  troop.FigureCountAll());
    }

    const CharacterMaster& character;
    int budget;
    int troopMinCount, troopMaxCount;
    /// The cheapest first.
    std::vector<EnemyFigureData> types;
    TroopData troop;
};

}  // namespace

EnemyCharacterData BuildEnemy(const EnemyOrder& order) {
    const EnemyMaster& row = Masters().enemyMaster.Get(order.enemyMasterId);
    EnemyCharacterData enemy;
    enemy.enemyMasterId = order.enemyMasterId;
    enemy.characterId = row.charaId;
    // The budget uses the rank before its correction. The cost correction is a percentage, so 150
    // at 120 gives 180; the rank correction below is added instead.
    enemy.cost = Masters().characterMaster.Get(row.charaId).EnemyCost(order.rank) *
                 order.battleCorrect[Correct::Cost] / 100;
    enemy.rank = order.rank + order.battleCorrect[Correct::Rank];

    TroopMaker maker(row, order.isBoss, enemy.cost);
    Log::Info("[EnemyTroop] minCount = {}, enemyId = {} cost = {}, rank = {}", maker.MinCount(), row.ID,
              enemy.cost, enemy.rank);
    enemy.troopData = maker.Make();

    const int total = enemy.TotalHP();
    // Holds only the difference that the correction makes: a total of 400 at 150 percent gives
    // 200, and at 100 percent 0. `hp` is read after it is set.
    enemy.maxHp = total * order.battleCorrect[Correct::HP] / 100 - total;
    enemy.hp = enemy.TotalHP();
    return enemy;
}

}  // namespace Ombrisel2
