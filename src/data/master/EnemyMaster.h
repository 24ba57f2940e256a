#pragma once

#include "core/util/EnumArray.h"
#include "data/master/IParameter.h"

namespace Ombrisel2 {

/// One enemy: its character, the figures that its troop is built from, its stage and its music.
struct EnemyMaster : IParameter {
    static constexpr char tableName[] = "enemymaster";
    static constexpr int troopSlotCount = 5;

    enum class AITypeEnum { Accuracy, Combo_Start, Combo_Middle, Combo_End, Magic_Spell, Magic_Skill, Max };

    int charaId = 0;
    int charaFigureEquip = 0;
    /// 0 or less is an empty slot.
    std::array<int, troopSlotCount> troopFigure{};
    std::array<int, troopSlotCount> troopFigureEquip{};
    int equipRare = 0;
    std::array<int, 2> troopLogic{};
    int troopFigureCount = 0;
    EnumArray<AITypeEnum> aiType{};
    /// In percent.
    int expMul = 0;
    std::array<int, 3> mission{};
    /// A `stageId`.
    int stageShape = 0;
    /// The objects that go on random cells of a stage that has none of its own.
    std::array<int, 6> battlePanelObject{};
    std::array<int, 3> rndAppearItem{};
    int bgmID = 0;
    std::array<int, 3> tips{};
    /// The look of the battle board; 0 takes that of the cell where the battle began.
    int bgTheme = 0;

    bool Set(CellReader& cells);

    /// The text id of a random tip; not the one shown last, if there is another.
    int GetTips() const;
};

}  // namespace Ombrisel2
