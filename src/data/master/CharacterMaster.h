#pragma once

#include "data/master/FigureElement.h"
#include "data/master/IParameter.h"
#include "data/save/TroopData.h"

namespace Ombrisel2 {

/// The fixed data of a character: the player's, an enemy's or a speaker of the story.
struct CharacterMaster : IParameter {
    static constexpr char tableName[] = "charactermaster";
    /// What every rank adds to the troop-cost budget, before luck.
    static constexpr int costPerRank = 5;

    enum class GrowParam { BonusHpUp, BonusMpUp, CostUp, GrowSpeed, Max };
    enum class AbilityType {
        None,
        DamagePanel,
        RecoverPanel,
        MoveForest,
        MoveMagma,
        MoveWater,
        MoveMountain
    };

    int nameId = 0;
    std::string spriteName;
    int figureId = 0;
    /// The character joins once this quest is cleared.
    int unlockQuest = 0;
    int defaultRank = 0;
    /// The size of the combo gauge, in percent.
    int charaGauge = 0;
    AbilityType ability = AbilityType::None;
    int race = 0;
    /// The chances of an extra point at a rank-up, in percent.
    EnumArray<GrowParam> charaParam{};
    /// Added to the unit limit of every figure of an element, by element - 1.
    std::array<int, ToInt(FigureElement::Max) - 1> troopLimitCount{};
    std::array<int, 5> defaultFigureId{};

    bool Set(CellReader& cells);

    std::string GetName() const;
    /// Deals level-1 units to the default figures in turn, as far as the budget and their limits allow.
    TroopData GetDefaultTroop(int cost) const;
    /// The troop-cost budget of an enemy at that rank.
    int EnemyCost(int rank) const;
};

/// The experience that leads to the rank `ID` from the one before.
struct RankupMaster : IParameter {
    static constexpr char tableName[] = "rankupmaster";

    int nextExp = 0;
    int totalExp = 0;

    bool Set(CellReader& cells) { return cells.Read(ID, nextExp, totalExp); }
};

}  // namespace Ombrisel2
