#pragma once

#include <functional>
#include <vector>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "menus/equip/EquipRules.h"
#include "menus/equip/EquipWidgets.h"
#include "shell/widget/Carousel.h"

namespace Ombrisel2 {

/// Chooses among the owned pieces for one equipment slot of a figure, and sells that slot's next rarity cap.
class ChangeEquipJob : public GameBehaviour<ChangeEquipJob> {
public:
    using SortType = EquipSortType;

    static constexpr int cancelled = -1;
    /// The chosen piece, or `cancelled`. It means nothing when `equipRemove` is set.
    static inline RunStatic<int> equipId;
    static inline RunStatic<bool> equipRemove;

    /// The player must own a piece of the category. `compare` is told of each piece that comes into focus.
    void Initialize(int wornEquipId, int category, int rarityCap, int figure, int slot,
                    std::function<void(int)> compare);
    /// With `initialize`, the first order, with the worn piece in focus; otherwise the focus keeps its place.
    void NextSort(bool initialize);
    /// Shows the piece in focus.
    void ResetSelect();
    /// After a moment, sets the carousel squarely on the piece in focus.
    Routine Repos();

    void Bind(Binder& binder) override;
    Routine Start() override;
    void OnDestroy() override;

private:
    const EquipData& Selected() const;
    void SetGetButton();
    void Equip();
    Routine RefuseRarity();
    Routine BuyRarity();
    bool Finish(int chosenId, bool remove);
    void Closed() override { back.Erase(); }

    int currentEquipId = 0;
    int equipCategoryId = 0;
    int equipRarityVal = 0;
    int figureId = 0;
    int categoryIdx = 0;
    std::function<void(int)> dispEquipCompare;
    std::vector<int> equipList;
    SortType currentSortType = SortType::Get;
    BackHandler back;

    Handle<Carousel> carousel;
    Handle<EquipBox> equip;
    Handle<Label> sortLabel, enhanceLevel;
    std::array<Handle<EnhanceGoalRow>, Define::maxEquipParamNum> enhanceAchv, enhanceAchvDetail;
    Handle<FigureDetailEquipCategoryJob> getButton;
    Handle<Node> sortButton, equipButton, removeButton;
};

}  // namespace Ombrisel2
