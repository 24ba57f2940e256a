#pragma once

#include <string_view>
#include <vector>

#include "core/util/EnumArray.h"
#include "core/util/General.h"
#include "data/global/Define.h"
#include "data/master/ParameterList.h"
#include "data/master/QuestMapMaster.h"

namespace Ombrisel2 {

/// What one cell label of a quest board ("sugoroku") means. Rows are found by `panelId`; their keys only
/// count on as they are read.
struct SugorokuMaster : IParameter {
    static constexpr char tableName[] = "Quest";
    /// In `replacePanel`: the row stays.
    static constexpr char noReplacement[] = "None";

    /// Added to the enemy's rank; its hit points and its budget in percent; the party place that must fight.
    enum class BattleCorrectType { Rank, HP, Cost, Character, Max };
    enum class CutScene { Initial, BattleWin, BattleLose, Max };

    int sugorokuId = 0;
    std::string panelId;
    /// `SugorokuPanelMaster` ids, of which one is drawn for each cell.
    std::array<int, Define::panelRate.size()> panelType{};
    EnumArray<BattleCorrectType> battleCorrect{};
    EnumArray<CutScene> cutScene{};
    int cutScenePlayCount = 0;
    std::string warpTarget;
    /// The clears that open a seal, or the price factor of a start at a checkpoint.
    int openCondition = 0;
    std::array<int, Define::panelRate.size()> enemy{};
    /// The `panelId` to use in this row's place, by quest level - 1.
    std::array<std::string, Define::maxChapter> replacePanel;

    bool Set(CellReader& cells);

    int GetPanelID(const General::Randomizer& randomizer) const;
    /// The same for a cell throughout a run.
    int GetEnemyID(int x, int y) const;

    /// The cell indexes of a board's chests. This and the next need both files of the board loaded.
    static std::vector<int> GetTreasureListCount(int mapId, int questLevel);
    /// The equipment in a quest's chests, in cell order.
    static std::vector<int> GetTreasureList(int questId, int questLevel);
};

using SugorokuMasterList = ParameterList<SugorokuMaster>;

namespace General {

/// The first row for a cell label, or null.
const SugorokuMaster* FindFromPanelID(const ParamLoader<SugorokuMaster>& layout, std::string_view panelId);
/// The row that says what a cell of the map is at a quest level, after that level's replacement; null where
/// the cell is absent at that level or no row has its label.
const SugorokuMaster* FindRowOfCell(const ParamLoader<SugorokuMaster>& layout,
                                    const QuestMapMaster::MapInfo& cell, int questLevel);

}  // namespace General

}  // namespace Ombrisel2
