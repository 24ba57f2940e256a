/*
 * Reads a character's row and derives from it a starting troop for a cost budget, and an enemy's
 * budget for its rank.
 */
#include "data/master/CharacterMaster.h"

#include "data/global/GlobalData.h"

namespace Ombrisel2 {

bool CharacterMaster::Set(CellReader& cells) {
    return cells.Read(ID, nameId, spriteName, figureId, unlockQuest, defaultRank, charaGauge, ability, race,
                      charaParam, troopLimitCount, defaultFigureId);
}

std::string CharacterMaster::GetName() const {
    return TextMaster::GetText(nameId);
}

TroopData CharacterMaster::GetDefaultTroop(int cost) const {
    constexpr int passes = 9;
    TroopData troop;
    // Each pass offers every default figure one unit, so that the first does not use up the
    // budget. With 10 to spend and costs of 3 and 4, the first pass takes 7 and the second one
    // more unit at 3.
    for (int pass = 0; pass < passes; ++pass) {
        for (const int id : defaultFigureId) {
            if (id == 0) continue;
            // Inserted before the checks, so a figure that gets no unit still has its entry.
            TroopFigureData& entry = troop.InsertFigure(id);
            const FigureMaster& figure = Masters().figureMaster.Get(id);
            if (figure.Cost(1) > cost || entry.FigureCountAll() >= figure.GetLimitCount(*this)) continue;
            cost -= figure.Cost(1);
            entry.AddFigureCount(1, 1);
        }
    }
    return troop;
}

// The division comes last, so the fraction is cut only once: with `CostUp` 25, rank 11 adds 50 +
// 250 / 100 = 52 to the default.
int CharacterMaster::EnemyCost(int rank) const {
    return Define::defaultCost + costPerRank * (rank - 1) + charaParam[GrowParam::CostUp] * (rank - 1) / 100;
}

}  // namespace Ombrisel2
