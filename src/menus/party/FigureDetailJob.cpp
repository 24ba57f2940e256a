/*
 * Runs the detail screen of one figure: stepping through its levels and using its equipment slots.
 * FigureInfo redraws what depends on the level or the equipped piece, and ShowSlots redraws the
 * slots, so a change to either state has to be followed by the matching call. The equipped piece
 * is stored in the figure data shared with the caller. Slot clicks and leaving compete for one
 * owner guard, so neither can start while the other is under way.
 */
#include "menus/party/FigureDetailJob.h"

#include "core/dialog/SystemMessageJob.h"
#include "core/input/ClickAction.h"
#include "core/screen/CreatePrefab.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "menus/equip/BuyFigureEquipCategory.h"
#include "menus/equip/ChangeEquipJob.h"
#include "menus/party/TroopBox.h"
#include "shell/bar/NaviJob.h"
#include "shell/bar/TutorialCursor.h"

namespace Ombrisel2 {

namespace {

constexpr int nothingToEquipText = 874;
/// Steps of the equipment tutorial.
constexpr int choosePieceStep = 5;
constexpr int closeMenuStep = 6;

}  // namespace

void FigureDetailJob::Initialize(const CharacterMaster& character,
                                 std::shared_ptr<TroopFigureData> figureData, int figureLv) {
    // The character is held by bare pointer and has to outlive this screen, whereas the figure
    // data is kept alive by shared ownership. These fields are set first because FigureInfo and
    // ShowSlots read them.
    characterMaster = &character;
    troopFigureData = std::move(figureData);
    currentFigureLevel = figureLv;
    NaviJob::Required().SetBackAllDisp(true);
    FigureInfo();
    ShowSlots();
}

void FigureDetailJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, figurePic, figureName, figureLevel, inTroopFigureTotalAmount, levelDownButton,
                levelUpButton);
    BIND_FIELDS(binder, figureStats, ability, spell, equip, noEquip, equipSlot, hint);
}

Routine FigureDetailJob::Start() {
    SetClick(levelDownButton, [this] { ChangeLevel(-1); });
    SetClick(levelUpButton, [this] { ChangeLevel(1); });
    // Slots that are not unlocked get no click handler, and the minimum keeps the index inside
    // equipSlot. The figure has to be known by now, so Initialize must have run.
    for (int slot = 0; slot < std::min(Unlocked().NumUnlockEquipCategory(), Define::maxFigureEquip); ++slot) {
        SetClick(equipSlot[slot]->node(), [this, slot] {
            // IsOwner takes the guard and UseSlot gives it back when it ends, so a second click in
            // between does nothing.
            if (IsOwner()) StartRoutine(UseSlot(slot));
        });
    }
    back.Set("Ombrisel2.Game.Menu.FigureDetailJob", [this] { return Leave(); });
    return {};
}

// Looked up again on each call, so the slots can be redrawn from the current save. The figure
// needs an entry there, because the result is dereferenced directly.
const UnlockFigureLevelData& FigureDetailJob::Unlocked() const {
    return *LiveSave().unlockFigureData.GetUnlockFigureLevelData(troopFigureData->figureId);
}

void FigureDetailJob::FigureInfo() {
    const TroopFigureData& figure = *troopFigureData;
    const FigureMaster& master = *figure.GetFigureMaster();
    figurePic->Show(figure.figureId, figure.equipId);
    figureName->SetText(master.GetName());
    figureLevel->SetText(std::to_string(currentFigureLevel));
    // With a single unlocked level there is nothing to step to. This line also brings the buttons
    // back after SelectEquipWait has hidden them.
    for (Node* button : {levelDownButton, levelUpButton}) button->SetActive(Unlocked().NumUnlockLevel() > 1);
    inTroopFigureTotalAmount->SetText(
        OutOf(figure.FigureCount(currentFigureLevel), master.GetLimitCount(*characterMaster)));
    figureStats->Show(figure, currentFigureLevel);
    for (int slot = 0; slot < Define::maxFigureAttr; ++slot) ability[slot]->Show(master.element[slot].ID);
    spell->Show(figure.GetSpellMaster(), currentFigureLevel);
    equip->Show(figure.GetEquipData());
    noEquip->SetActive(!figure.GetEquipData());
}

void FigureDetailJob::ChangeLevel(int step) {
    currentFigureLevel = TroopRules::StepLevel(troopFigureData->figureId, currentFigureLevel, step);
    FigureInfo();
}

void FigureDetailJob::ShowSlots() {
    for (int slot = 0; slot < Define::maxFigureEquip; ++slot) {
        const int category = Unlocked().GetUnlockEquipCategory(slot);
        // Category 0 means that the slot is locked. A slot with a category but rarity 0 is
        // unlocked, yet UseSlot still sends it through the purchase.
        if (category == 0) {
            equipSlot[slot]->Lock();
        } else {
            equipSlot[slot]->Initialize(category, Unlocked().GetEquipRarity(slot), 0,
                                        EquipMaster::IsCategoryNew(category));
        }
    }
}

/// Holds the guard, which the caller has taken, until it ends.
Routine FigureDetailJob::UseSlot(int slot) {
    const int category = Unlocked().GetUnlockEquipCategory(slot);
    // Owning a piece is checked before the slot's rarity, so a player with nothing to put in gets
    // the message instead of the purchase.
    if (!LiveSave().equipDataList.HasEquipCategory(category, Define::maxFigureEquipMaxRarity)) {
        co_yield SystemMessageJob::ShowMessage(TextMaster::GetText(nothingToEquipText),
                                               SystemMessageJob::ButtonType::Ok);
    } else if (Unlocked().GetEquipRarity(slot) == 0) {
        co_yield GameFlow::BuyFigureEquipCategory(troopFigureData->figureId, slot);
    } else {
        co_yield SelectEquipWait(category, slot);
    }
    // All three branches come through here, so the slots are redrawn before the next click is
    // accepted.
    ShowSlots();
    // Without this the guard would stay taken, and both the slots and Leave would refuse from then
    // on.
    haveOwner = false;
}

Routine FigureDetailJob::SelectEquipWait(int category, int slot) {
    TutorialCursor::DispCursor(TutorialCursor::Type::Equip, choosePieceStep);
    // The hint takes the navigation bar back when it is shown again.
    hint->SetActive(false);
    // They stay in sight above the other screen, but out of reach.
    for (Node* button : {levelDownButton, levelUpButton}) button->SetActive(false);
    CreatePrefab::CreateMenu("ChangeEquip")
        ->RequireInChildren<ChangeEquipJob>()
        .Initialize(troopFigureData->equipId, category, Unlocked().GetEquipRarity(slot),
                    troopFigureData->figureId, slot, [self = Handle<FigureDetailJob>(this)](int equipId) {
                        // The handle is tested on each call, so a comparison that arrives after
                        // this screen is gone is dropped.
                        if (self) self->DispEquipCompare(equipId);
                    });
    // The static results read below belong to this visit, so they are read after the other screen
    // has closed.
    co_yield ChangeEquipJob::WaitClosed();

    // Removal is tested first. If neither case applies, the piece stays: with piece 12 equipped, a
    // result of 0 without removal leaves 12.
    if (ChangeEquipJob::equipRemove) {
        troopFigureData->equipId = 0;
    } else if (ChangeEquipJob::equipId > 0) {
        troopFigureData->equipId = ChangeEquipJob::equipId;
        TutorialCursor::DispCursor(TutorialCursor::Type::Equip, closeMenuStep);
    }
    hint->SetActive(true);
    // Redraws with the stored piece, which replaces any comparison left on show by
    // DispEquipCompare.
    FigureInfo();
}

bool FigureDetailJob::Leave() {
    // Refuses while a slot's routine holds the guard. On success the guard is kept, so no slot can
    // be opened while the screen closes.
    if (!IsOwner()) return false;
    StartRoutine(Close());
    return true;
}

}  // namespace Ombrisel2
