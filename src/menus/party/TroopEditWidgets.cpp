/*
 * Fills the two repeated parts of the troop editor, a figure's icon and a level's row, with values
 * worked out by the caller.
 */
#include "menus/party/TroopEditWidgets.h"

#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void TroopEditIconJob::Initialize(const TroopFigureData& figure, std::string figureCount) {
    figureSprite->Show(figure.figureId, figure.equipId);
    SetFigureCount(std::move(figureCount));
    // The result is used unchecked, so the figure has to be unlocked in the live save.
    UnlockFigureLevelData* unlocked = LiveSave().unlockFigureData.GetUnlockFigureLevelData(figure.figureId);
    newObject->SetActive(std::exchange(unlocked->isNew, false));
}

void TroopEditIconJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, figureSprite, figureLevel, newObject);
}

void TroopLevelRow::Show(int units, bool isSelected, bool canAdd) {
    amount->SetText(fmt::format("x {}", units));
    amount->node()->alpha = units > 0 ? 1 : emptyAlpha;
    selected->SetActive(isSelected);
    up->SetActive(isSelected && canAdd);
    // A selected row with 0 units offers no way down, though it may still offer the way up.
    down->SetActive(isSelected && units > 0);
}

void TroopLevelRow::Bind(Binder& binder) {
    binder.Read(emptyAlpha, "emptyAlpha", Bounds::share);
    BIND_FIELDS(binder, up, down, amount, selected);
}

}  // namespace Ombrisel2
