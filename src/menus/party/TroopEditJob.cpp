/*
 * Runs the screen that sets how many units of each figure and level a troop holds. The carousel's
 * index picks an id from sortFigureList, and that id finds the entry in the shared troop, which is
 * edited in place. ShowFigures refills the carousel, FigureInfo redraws the centred figure, and
 * UpdateFigure changes a count and refreshes what shows it. Leave records the next step in static
 * state, which lets Start close the screen and a later Initialize resume.
 */
#include "menus/party/TroopEditJob.h"

#include <algorithm>

#include "core/input/ClickAction.h"
#include "data/global/GlobalData.h"
#include "engine/layout/Binder.h"
#include "shell/bar/TutorialCursor.h"

namespace Ombrisel2 {

namespace {

/// Plus the sort type.
constexpr int sortTexts = 511;

/// The figure tutorial has the player add healers, who stand second in the carousel.
namespace Tutorial {
constexpr int questId = 1;
constexpr int questLevel = 1;
constexpr int figureId = 2;
constexpr int figureIndex = 1;
constexpr int units = 3;
constexpr int addStep = 4;
constexpr int closeStep = 5;
}  // namespace Tutorial

int HighestLevel(int figureId) {
    // The figure needs an unlock entry in the save, because the result is dereferenced directly.
    return LiveSave().unlockFigureData.GetUnlockFigureLevelData(figureId)->UnlockMaxLevel();
}

}  // namespace

void TroopEditJob::Initialize(const CharacterData& charaData, std::shared_ptr<TroopData> troop, bool init,
                              int troopIndex) {
    // The character is copied, whereas the troop is shared with the caller and receives each edit
    // at once.
    editCharaData = charaData;
    editTroop = std::move(troop);
    sortTroopIndex = troopIndex;
    // A fresh start resets the remembered order, and has to do so before it is read on the next
    // line.
    if (init) lastSortType = SortType::Troop;
    sortType = lastSortType;
    sortBaseFigureList = TroopRules::UsableFigures(*charaData.GetCharacterMaster());

    const int resumedFigureId = init ? 0 : *dispFigureId;
    ShowFigures(resumedFigureId);
    const int figureId = CenteredFigure().figureId;
    // The remembered level belongs to the remembered figure. If the carousel centres on a
    // different one, that figure's highest unlocked level is used.
    FigureInfo(figureId == resumedFigureId ? *dispFigureLevel : HighestLevel(figureId));
    troopBox->Show(editCharaData, *editTroop, TroopBox::HitPoints::Current);
}

void TroopEditJob::Bind(Binder& binder) {
    BIND_FIELDS(binder, troopBox, carousel, sortButton, sortLabel, levelRow, figureDetailButton);
    BIND_FIELDS(binder, figureName, figureLevel, inTroopFigureTotalAmount, figureStats, figureEquip);
}

Routine TroopEditJob::Start() {
    carousel->onFocus = [this](int) { OnChangeFigure(); };
    SetClick(sortButton, [this] { NextSort(); });
    for (int level = 1; level <= Define::maxFigureLevel; ++level) {
        // Levels count from 1 and rows from 0. Clicking a row selects its level, while its arrows
        // also change the count.
        const TroopLevelRow& row = *levelRow[level - 1];
        SetClick(row.node(), [this, level] { FigureInfo(level); });
        SetClick(row.up, [this, level] { UpdateFigure(level, 1); });
        SetClick(row.down, [this, level] { UpdateFigure(level, -1); });
    }
    SetClick(figureDetailButton, [this] { Leave(NextFlow::FigureDetail); });
    back.Set("Ombrisel2.Game.Menu.TroopEditJob", [this] { return Leave(NextFlow::Back); });

    // A successful Leave takes the guard, which ends this wait. The closing itself therefore
    // happens here and not in Leave.
    co_yield WaitUntil([this] { return haveOwner; });
    co_yield Close();
}

// The reference leads into the shared troop, so callers can edit through it even though the method
// is const. The list must not be empty and has to match what the carousel holds, or at() throws.
TroopFigureData& TroopEditJob::CenteredFigure() const {
    return editTroop->FindTroopFigureData(sortFigureList.at(carousel->Index()));
}

// The limit covers all levels of a figure together: with a limit of 10, six units at level 1 and
// four at level 2 leave no room.
int TroopEditJob::LimitOf(const TroopFigureData& figure) const {
    return figure.GetFigureMaster()->GetLimitCount(*editCharaData.GetCharacterMaster());
}

std::string TroopEditJob::CountOf(const TroopFigureData& figure) const {
    return OutOf(figure.FigureCountAll(), LimitOf(figure));
}

/// Without a figure to centre, the carousel keeps its position.
void TroopEditJob::ShowFigures(int centeredFigureId) {
    // The order comes from the character's stored troop, not the one being edited, so icons do not
    // move as counts change.
    sortFigureList =
        TroopRules::Sorted(sortBaseFigureList, sortType, *editCharaData.GetTroop(sortTroopIndex));
    sortLabel->SetText(TextMaster::GetText(sortTexts + ToInt(sortType)));

    const auto centered = std::ranges::find(sortFigureList, centeredFigureId);
    const int start = centered == sortFigureList.end() ? carousel->Index()
                                                       : static_cast<int>(centered - sortFigureList.begin());
    const auto fill = [this](Node* cell, int index) {
        const TroopFigureData& figure = editTroop->FindTroopFigureData(sortFigureList[index]);
        cell->Require<TroopEditIconJob>().Initialize(figure, CountOf(figure));
    };
    carousel->Fill(std::ssize(sortFigureList), fill, start);
}

void TroopEditJob::NextSort() {
    sortType = TroopRules::NextSort(sortType, sortBaseFigureList);
    // The carousel keeps its position while the order changes, so a different figure may now be
    // centred and its details have to be redrawn.
    ShowFigures();
    FigureInfo(HighestLevel(CenteredFigure().figureId));
}

void TroopEditJob::OnChangeFigure() {
    // The newly centred figure may not have the previous level unlocked, so it starts at its own
    // highest.
    FigureInfo(HighestLevel(CenteredFigure().figureId));
    AdvanceTutorial();
}

void TroopEditJob::FigureInfo(int level) {
    // Once a figure is chosen, a strip that is still gliding must not hand on another's level.
    if (haveOwner) return;
    // Stored in static state on each redraw, so the level outlives this screen and can be restored
    // when it is resumed.
    dispFigureLevel = level;
    const TroopFigureData& figure = CenteredFigure();
    figureName->SetText(figure.GetFigureMaster()->GetName());
    figureLevel->SetText(std::to_string(level));
    inTroopFigureTotalAmount->SetText(CountOf(figure));
    figureStats->Show(figure, level);
    figureEquip->ShowWorn(figure.GetEquipData());

    for (int rowLevel = 1; rowLevel <= Define::maxFigureLevel; ++rowLevel) {
        TroopLevelRow& row = *levelRow[rowLevel - 1];
        row.node()->SetActive(LiveSave().unlockFigureData.IsUnlock(figure.figureId, rowLevel));
        // The last argument tells the row whether a unit can still be added, by the same limit
        // that UpdateFigure enforces.
        row.Show(figure.FigureCount(rowLevel), rowLevel == level, figure.FigureCountAll() < LimitOf(figure));
    }
}

void TroopEditJob::UpdateFigure(int level, int amount) {
    TroopFigureData& figure = CenteredFigure();
    // The limit blocks additions but not removals, so a figure that is already over it can still
    // be reduced. The guard is merely read here, which stops edits once the screen is being left.
    if (haveOwner || (amount > 0 && figure.FigureCountAll() >= LimitOf(figure))) return;
    figure.AddFigureCount(level, amount);
    // Also selects the level whose arrow was clicked, if another one was shown.
    FigureInfo(level);
    troopBox->Show(editCharaData, *editTroop, TroopBox::HitPoints::Current);
    // Updates the one cell whose count changed, which avoids refilling the carousel.
    carousel->Cell(carousel->Index())->Require<TroopEditIconJob>().SetFigureCount(CountOf(figure));
    AdvanceTutorial();
}

void TroopEditJob::AdvanceTutorial() const {
    const SugorokuData& run = LiveSave().sugorokuData;
    if (run.questId != Tutorial::questId || run.questLevel != Tutorial::questLevel) return;
    if (carousel->Index() != Tutorial::figureIndex) return;
    TutorialCursor::DispCursor(TutorialCursor::Type::Figure, Tutorial::addStep);
    // Units of all levels count: two at level 1 and one at level 2 reach the three that are
    // needed, and the cursor moves on from step 4 to step 5.
    if (editTroop->FindTroopFigureData(Tutorial::figureId).FigureCountAll() >= Tutorial::units) {
        TutorialCursor::DispCursor(TutorialCursor::Type::Figure, Tutorial::closeStep);
    }
}

bool TroopEditJob::Leave(NextFlow next) {
    // The guard is taken before anything is recorded, so a second request cannot overwrite the
    // first one's next step.
    if (!IsOwner()) return false;
    nextFlow = next;
    // The id is kept for the trip to the detail screen and is 0 otherwise, which gives a later
    // resume no figure to centre.
    dispFigureId = next == NextFlow::FigureDetail ? CenteredFigure().figureId : 0;
    // Saved for the return from the detail screen, where Initialize without init restores this
    // order.
    if (next == NextFlow::FigureDetail) lastSortType = sortType;
    return true;
}

}  // namespace Ombrisel2
