/*
 * Starts the screens behind the main menu's entries and keeps swipes off while one is open.
 * `MenuFlow` picks a sequence; the simple ones create a menu, wait until it is gone and lift the
 * pause again. `EquipListSequence` instead alternates between the catalogue and a quest's detail,
 * and remembers its place in local variables.
 */
#include "flow/MenuFlow.h"

#include "core/input/Flick.h"
#include "core/screen/CreatePrefab.h"
#include "data/global/GlobalData.h"
#include "flow/ItemFlow.h"
#include "flow/MapSelectFlow.h"
#include "flow/TroopFlow.h"
#include "menus/equip/EquipListJob.h"
#include "menus/extras/AchievementsJob.h"
#include "menus/extras/ExtraContentsJob.h"
#include "menus/settings/EtcJob.h"
#include "questboard/shop/ShopMenuJob.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2::GameFlow {
namespace {

using PauseType = Flick::PauseType;

/// Opens a screen that runs by itself, and holds swipes off until it is gone.
template <class Screen>
Routine Visit(const char* key, PauseType pause) {
    // The release below has to name the same pause type, or this pause would stay in force.
    Flick::Pause(true, pause);
    const Handle<Node> screen = CreatePrefab::CreateMenu(key);
    // Without its job nothing would close the screen.
    screen->Require<Screen>();
    while (screen) co_yield NextFrame;
    // Swipes stay off for one more frame after the screen has gone.
    co_yield NextFrame;
    Flick::Pause(false, pause);
}

// Clears the callback along with the button, so that no action set for an earlier screen stays
// behind.
void ShowOnlyBack() {
    NaviJob& bar = NaviJob::Required();
    bar.SetBackAllDisp(false);
    bar.SetBackDisp(true);
    bar.backAllAction = nullptr;
}

}  // namespace

Routine MenuFlow(MenuType menuType) {
    switch (menuType) {
        // `anyCharacter` starts with the character selection. `RootEdit` lets a stored troop
        // refill HP, which `TroopEditSequence` takes back while a board is being played.
        case MenuType::Edit:
            return TroopEditSequence(CharacterSelectJob::SelectType::RootEdit, anyCharacter, 0);
        case MenuType::Equip: return EquipListSequence();
        case MenuType::Items: return ItemSequence();
        case MenuType::ExchangeCrystal: return CrystalSequence();
        case MenuType::Etc: return EtcSequence();
        case MenuType::Achievement: return AchievementSequence();
        case MenuType::Extras: return ExtraSequence();
        default: return {};
    }
}

Routine EquipListSequence() {
    Flick::Pause(true, PauseType::Menu);
    int category = 1;
    int index = 0;
    bool entered = false;
    while (!entered) {
        ShowOnlyBack();
        CreatePrefab::CreateMenu("EquipList")->RequireInChildren<EquipListJob>().Initialize(category, index);
        co_yield EquipListJob::WaitClosed();
        // Zero means that the list was closed without a jump to a quest.
        if (EquipListJob::JumpQuestID == 0) break;

        // Kept for the next round: if the player leaves the quest detail, the list reopens at the
        // same piece.
        category = EquipListJob::CurrentDispEquipCategory;
        index = EquipListJob::CurrentEquipIndex;
        co_yield QuestSelectSequence(
            EquipListJob::JumpChapterID, EquipListJob::JumpQuestID,
            [&](QuestSelectResult result) { entered = result == QuestSelectResult::Entered; });
    }
    Flick::Pause(false, PauseType::Menu);
    // Once a quest has been entered, the bar is left untouched.
    if (!entered) ShowOnlyBack();
}

Routine CrystalSequence() {
    // Not the default pause, which the first of the shop's messages would lift as it closed.
    Flick::Pause(true, PauseType::Menu);
    CreatePrefab::CreateMenu("ExchangeItems")
        ->RequireInChildren<ShopMenuJob>()
        .Initialize(ShopMenuJob::crystalShopId);
    co_yield ShopMenuJob::WaitClosed();
    co_yield NextFrame;
    Flick::Pause(false, PauseType::Menu);
    // The shop writes the step at which a board's shop event would go on.
    LiveSave().sugorokuData.eventStep = 0;
}

Routine AchievementSequence() {
    return Visit<AchievementsJob>("Achievements", PauseType::Default);
}

Routine ExtraSequence() {
    return Visit<ExtraContentsJob>("ExtraContents", PauseType::Default);
}

Routine EtcSequence() {
    co_yield Visit<EtcJob>("Etc", PauseType::EtcPause);
    NaviJob::Required().SetMenuDisp(true);
}

}  // namespace Ombrisel2::GameFlow
