/*
 * Runs the screen on which a piece is picked for a slot. Initialize collects and sorts the owned
 * ids and fills the carousel; a change of focus goes through ResetSelect, which redraws the
 * details and informs the caller's compare function. Equip, remove and back all end in Finish,
 * which leaves its answer in the static equipId and equipRemove before closing. These and the
 * purchase share the IsOwner guard, so that one does not start during another.
 */
#include "menus/equip/ChangeEquipJob.h"

#include <algorithm>

#include "core/dialog/SystemMessageJob.h"
#include "core/input/ClickAction.h"
#include "core/sound/SEPlayer.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "menus/equip/BuyFigureEquipCategory.h"
#include "shell/bar/NaviJob.h"

namespace Ombrisel2 {

namespace {

/// Plus the sort type.
constexpr int sortTexts = 531;
constexpr int tooRareText = 876;
constexpr float reposSeconds = 0.1f;

}  // namespace

void ChangeEquipJob::Initialize(int wornEquipId, int category, int rarityCap, int figure, int slot,
                                std::function<void(int)> compare) {
    currentEquipId = wornEquipId;
    equipCategoryId = category;
    equipRarityVal = rarityCap;
    figureId = figure;
    categoryIdx = slot;
    dispEquipCompare = std::move(compare);
    NaviJob::Required().SetBackAllDisp(false);

    equipList = EquipRules::OwnedOfCategory(category);
    SetGetButton();
    NextSort(true);
}

void ChangeEquipJob::NextSort(bool initialize) {
    currentSortType = initialize ? SortType::Get : EquipRules::NextSort(currentSortType, equipList);
    // Sorted before the fill, because the cells look their pieces up in this list by index.
    equipList = EquipRules::Sorted(equipList, currentSortType);
    sortLabel->SetText(TextMaster::GetText(sortTexts + ToInt(currentSortType)));

    int start = carousel->Index();
    if (initialize) {
        // A worn id that is not in the list puts the first piece in focus.
        const auto worn = std::ranges::find(equipList, currentEquipId);
        start = worn == equipList.end() ? 0 : static_cast<int>(worn - equipList.begin());
    }
    const auto fill = [this](Node* cell, int index) {
        cell->RequireInChildren<ChangeEquipIconJob>().Initialize(
            *LiveSave().equipDataList.GetEquip(equipList[index]));
    };
    carousel->Fill(std::ssize(equipList), fill, start);
    // Called directly, since after a new order the index can be the same while the piece under it
    // is another.
    ResetSelect();
}

void ChangeEquipJob::ResetSelect() {
    const EquipData& piece = Selected();
    equipButton->SetActive(piece.EquipId() != currentEquipId);
    removeButton->SetActive(piece.EquipId() == currentEquipId);
    equip->Show(&piece);
    enhanceLevel->SetText(fmt::format("{}/{}", piece.Enhance(), piece.MaxEnhance()));
    EnhanceGoalRow::Fill(enhanceAchv, piece);
    EnhanceGoalRow::Fill(enhanceAchvDetail, piece);
    // Called without a check, so Initialize must be given a function that can be called.
    dispEquipCompare(piece.EquipId());
}

Routine ChangeEquipJob::Repos() {
    co_yield WaitForSeconds(reposSeconds);
    carousel->JumpTo(carousel->Index());
}

void ChangeEquipJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, carousel, equip, enhanceLevel, enhanceAchv, enhanceAchvDetail);
    BIND_FIELDS(binder, sortButton, sortLabel, getButton, equipButton, removeButton);
}

Routine ChangeEquipJob::Start() {
    carousel->onFocus = [this](int) { ResetSelect(); };
    SetClick(sortButton, [this] { NextSort(false); });
    SetClick(equipButton, [this] { Equip(); });
    // The id is handed back unchanged, as only the remove flag counts here.
    SetClick(removeButton, [this] { Finish(equipId, true); });
    SetClick(getButton->node(), [this] {
        if (IsOwner()) StartRoutine(BuyRarity());
    });
    back.Set("Ombrisel2.Game.Menu.ChangeEquipJob", [this] { return Finish(cancelled, false); });
    return {};
}

void ChangeEquipJob::OnDestroy() {
    GameBehaviour::OnDestroy();
    // The bar may already be gone at teardown, hence the null check in place of Required.
    if (NaviJob* navi = NaviJob::instance()) navi->SetBackAllDisp(true);
}

// The list must not be empty: at() throws when the index has no piece.
const EquipData& ChangeEquipJob::Selected() const {
    return *LiveSave().equipDataList.GetEquip(equipList.at(carousel->Index()));
}

void ChangeEquipJob::SetGetButton() {
    const bool canRise = equipRarityVal < Define::maxFigureEquipMaxRarity;
    getButton->node()->SetActive(canRise);
    if (!canRise) return;
    // With a cap of 2, the button gets 3 as its first rarity and 2 as its second.
    getButton->Initialize(equipCategoryId, equipRarityVal + 1, equipRarityVal,
                          EquipMaster::IsCategoryNew(equipCategoryId));
}

void ChangeEquipJob::Equip() {
    // The cap itself is still allowed: with a cap of 2, a piece of rarity 2 is taken and one of
    // rarity 3 is refused.
    if (Selected().GetEquipMaster()->rarity <= equipRarityVal) {
        Finish(Selected().EquipId(), false);
    } else if (IsOwner()) {
        StartRoutine(RefuseRarity());
    }
}

/// The guard is held meanwhile, so that the key that dismisses the message does not also close the screen.
Routine ChangeEquipJob::RefuseRarity() {
    SEPlayer::Play("Refuse");
    co_yield SystemMessageJob::ShowMessage(TextMaster::GetText(tooRareText),
                                           SystemMessageJob::ButtonType::Ok);
    haveOwner = false;
}

Routine ChangeEquipJob::BuyRarity() {
    co_yield GameFlow::BuyFigureEquipCategory(figureId, categoryIdx);
    // Read back from the save whether or not the purchase went through, so no result callback is
    // needed. Once the top cap is reached, SetGetButton hides the button.
    equipRarityVal =
        LiveSave().unlockFigureData.GetUnlockFigureLevelData(figureId)->GetEquipRarity(categoryIdx);
    SetGetButton();
    // Gives back the guard taken by the click handler; without this, later presses would be
    // ignored.
    haveOwner = false;
}

// Returns whether the screen is really closing, which the back handler passes on. The answer is
// stored before Close starts, so it is in place by the time the screen has gone.
bool ChangeEquipJob::Finish(int chosenId, bool remove) {
    if (!IsOwner()) return false;
    equipId = chosenId;
    equipRemove = remove;
    StartRoutine(Close());
    return true;
}

}  // namespace Ombrisel2
