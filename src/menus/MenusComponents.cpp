#include "menus/MenusComponents.h"

#include "engine/layout/Templates.h"
#include "menus/equip/ChangeEquipJob.h"
#include "menus/party/CharacterSelectJob.h"
#include "menus/party/CharacterSelectWidgets.h"
#include "menus/party/FigureDetailJob.h"
#include "menus/party/TroopEditJob.h"

namespace Ombrisel2 {

void RegisterMenusComponents() {
    REGISTER_COMPONENTS(CharacterSelectJob, CharacterSelectFaceJob, CharacterSelectFigureDetailJob, TroopBox);
    REGISTER_COMPONENTS(TroopEditJob, TroopEditIconJob, TroopLevelRow, FigureStatsBox, StatValue);
    REGISTER_COMPONENTS(FigureDetailJob, AbilityRow, SpellBox, FigureDetailEquipCategoryJob);
    REGISTER_COMPONENTS(ChangeEquipJob, ChangeEquipIconJob, EquipBox, EnhanceGoalRow);
}

}  // namespace Ombrisel2
