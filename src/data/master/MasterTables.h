/*
 * Gathers the fixed tables in one object, so that a row of one can name a row of another by id.
 * Tables of type `ParamLoader` are members that start empty, and `ForEachTable` hands them out
 * with their file names for a caller to fill. The two board lists stay out of that pass, because
 * their files are loaded board by board.
 */
#pragma once

#include "data/master/AbilityMaster.h"
#include "data/master/AchievementMaster.h"
#include "data/master/BGMMaster.h"
#include "data/master/BattleObjectMaster.h"
#include "data/master/ChapterMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/master/CutSceneMaster.h"
#include "data/master/EnemyMaster.h"
#include "data/master/EquipMaster.h"
#include "data/master/EventMaster.h"
#include "data/master/FigureMaster.h"
#include "data/master/ItemMaster.h"
#include "data/master/PanelThemeMaster.h"
#include "data/master/ParamLoader.h"
#include "data/master/QuestMapMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/ShopMaster.h"
#include "data/master/SpellMaster.h"
#include "data/master/StageShapeMaster.h"
#include "data/master/SugorokuMaster.h"
#include "data/master/SugorokuPanelMaster.h"

namespace Ombrisel2 {

/// All the fixed data of the game but its texts.
struct MasterTables {
    // A figure keeps only spell ids and looks in `spellMaster` when asked, so reading its rows
    // does not need the spells to be there yet.
    ParamLoader<FigureMaster> figureMaster;
    ParamLoader<SpellMaster> spellMaster;
    ParamLoader<AbilityMaster> abilityMaster;
    ParamLoader<BattleObjectMaster> battleObjectMaster;
    ParamLoader<EnemyMaster> enemyMaster;
    ParamLoader<CharacterMaster> characterMaster;
    ParamLoader<EquipMaster> equipMaster;
    ParamLoader<StageShapeMaster> stageShapeMaster;
    ParamLoader<SugorokuPanelMaster> sugorokuPanelMaster;
    ParamLoader<RankupMaster> rankupMaster;
    ParamLoader<ChapterMaster> chapterMaster;
    ParamLoader<QuestMaster> questMaster;
    ParamLoader<ItemMaster> itemMaster;
    ParamLoader<PanelThemeMaster> panelThemeMaster;
    ParamLoader<ShopMaster> shopMaster;
    ParamLoader<CutSceneMaster> cutSceneMaster;
    ParamLoader<BGMMaster> bgmMaster;
    ParamLoader<AchievementMaster> achievementMaster;
    ParamLoader<EventMaster> eventMaster;

    /// Caches, which fill as boards are asked for.
    mutable QuestMapMasterList questMapMasterList;
    // As with `questMapMasterList`, whose `LoadMaster` is not const, `mutable` lets a holder of
    // const tables still add a board.
    mutable SugorokuMasterList sugorokuMasterList;

    /// Calls `visit(fileName, table)` for each of the tables that load at start-up, in loading order.
    template <class Visit>
    void ForEachTable(Visit visit) {
        // The row type is deduced from each loader, so a table cannot be paired with another's
        // file name. The fold over the comma runs from left to right, which makes the argument
        // order the order of the visits.
        const auto each = [&]<class... Rows>(ParamLoader<Rows>&... tables) {
            (visit(Rows::tableName, tables), ...);
        };
        // A new table has to be added here as well as among the members, or no visit reaches it.
        // This order is not that of the members: `characterMaster` comes after `rankupMaster`.
        each(figureMaster, spellMaster, abilityMaster, battleObjectMaster, enemyMaster, equipMaster,
             stageShapeMaster, sugorokuPanelMaster, rankupMaster, characterMaster, chapterMaster, questMaster,
             itemMaster, panelThemeMaster, shopMaster, cutSceneMaster, bgmMaster, achievementMaster,
             eventMaster);
    }
};

}  // namespace Ombrisel2
