#pragma once

#include <memory>
#include <vector>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "menus/equip/ChangeEquipIconJob.h"
#include "menus/party/FigureStatsBox.h"
#include "menus/party/TroopBox.h"
#include "menus/party/TroopEditWidgets.h"
#include "shell/widget/Carousel.h"

namespace Ombrisel2 {

/// Edits how many units of each figure and level a troop holds. It only warns of a troop that breaks the
/// rules; the flow refuses it.
class TroopEditJob : public GameBehaviour<TroopEditJob> {
public:
    using SortType = FigureSortType;
    enum class NextFlow { Back = 0, FigureDetail = 2, End = 10 };

    static inline RunStatic<NextFlow> nextFlow;
    /// The figure that is chosen for the detail screen, and the level that was shown last.
    static inline RunStatic<int> dispFigureId;
    static inline RunStatic<int> dispFigureLevel;
    static inline RunStatic<SortType> lastSortType;

    /// It changes `troop` in place, and sorts by the character's stored troop `troopIndex`. Unless `init`, it
    /// comes back to the order, figure and level at which it was left.
    void Initialize(const CharacterData& charaData, std::shared_ptr<TroopData> troop, bool init,
                    int troopIndex);
    void SetClose() { Leave(NextFlow::End); }

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    TroopFigureData& CenteredFigure() const;
    int LimitOf(const TroopFigureData& figure) const;
    std::string CountOf(const TroopFigureData& figure) const;
    void ShowFigures(int centeredFigureId = 0);
    void NextSort();
    void OnChangeFigure();
    void FigureInfo(int level);
    void UpdateFigure(int level, int amount);
    void AdvanceTutorial() const;
    bool Leave(NextFlow next);
    void Closed() override { back.Erase(); }

    CharacterData editCharaData;
    std::shared_ptr<TroopData> editTroop;
    int sortTroopIndex = 0;
    SortType sortType = SortType::Troop;
    /// Figure ids: the newest first, and as shown.
    std::vector<int> sortBaseFigureList, sortFigureList;
    BackHandler back;

    Handle<TroopBox> troopBox;
    Handle<Carousel> carousel;
    Handle<Label> figureName, figureLevel, inTroopFigureTotalAmount, sortLabel;
    Handle<FigureStatsBox> figureStats;
    Handle<ChangeEquipIconJob> figureEquip;
    std::array<Handle<TroopLevelRow>, Define::maxFigureLevel> levelRow;
    Handle<Node> sortButton, figureDetailButton;
};

}  // namespace Ombrisel2
