/*
 * Registers the component classes of the menu screens in a single function, from character
 * selection and equipment to items, settings and extras.
 */
#include "menus/MenusComponents.h"

#include "engine/layout/Templates.h"
#include "menus/equip/ChangeEquipJob.h"
#include "menus/equip/EquipListJob.h"
#include "menus/extras/AchievementsJob.h"
#include "menus/extras/ExtraContentsJob.h"
#include "menus/item/ItemMenuJob.h"
#include "menus/item/SellItemSelectJob.h"
#include "menus/item/UseItemSelectJob.h"
#include "menus/party/CharacterSelectJob.h"
#include "menus/party/CharacterSelectWidgets.h"
#include "menus/party/FigureDetailJob.h"
#include "menus/party/TroopEditJob.h"
#include "menus/settings/EnterPasswordJob.h"
#include "menus/settings/EtcJob.h"

namespace Ombrisel2 {

// The lists are grouped roughly by screen, with a screen's class next to those of its rows, icons
// and boxes. A new menu component needs two changes here: its header among the includes, so that
// the name is known, and its class in one of the lists.
void RegisterMenusComponents() {
    REGISTER_COMPONENTS(CharacterSelectJob, CharacterSelectFaceJob, CharacterSelectFigureDetailJob, TroopBox);
    REGISTER_COMPONENTS(TroopEditJob, TroopEditIconJob, TroopLevelRow, FigureStatsBox, StatValue);
    REGISTER_COMPONENTS(FigureDetailJob, AbilityRow, SpellBox, FigureDetailEquipCategoryJob);
    REGISTER_COMPONENTS(ChangeEquipJob, ChangeEquipIconJob, EquipBox, EnhanceGoalRow);
    REGISTER_COMPONENTS(EquipListJob, ItemMenuJob, ItemMenuIconJob, UseItemSelectJob, SellItemSelectJob);
    REGISTER_COMPONENTS(EtcJob, EnterPasswordJob, AchievementsJob, AchievementChildJob, ExtraContentsJob);
}

}  // namespace Ombrisel2
