#pragma once

#include <memory>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "data/save/UnlockFigureData.h"
#include "menus/equip/EquipWidgets.h"
#include "menus/party/FigureDetailWidgets.h"
#include "menus/party/FigureStatsBox.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {

/// One figure of the troop being edited, at any of its unlocked levels, with the slots through which it is
/// equipped.
class FigureDetailJob : public GameBehaviour<FigureDetailJob> {
public:
    /// The piece that the player chooses is written into `figureData`.
    void Initialize(const CharacterMaster& character, std::shared_ptr<TroopFigureData> figureData,
                    int figureLv);
    void SetClose() { Leave(); }
    /// Shows what that piece would change.
    void DispEquipCompare(int equipId) {
        figureStats->Compare(*troopFigureData, currentFigureLevel, equipId);
    }

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    const UnlockFigureLevelData& Unlocked() const;
    void FigureInfo();
    void ChangeLevel(int step);
    void ShowSlots();
    Routine UseSlot(int slot);
    Routine SelectEquipWait(int category, int slot);
    bool Leave();
    void Closed() override { back.Erase(); }

    const CharacterMaster* characterMaster = nullptr;
    std::shared_ptr<TroopFigureData> troopFigureData;
    int currentFigureLevel = 1;
    BackHandler back;

    Handle<FigurePicture> figurePic;
    Handle<Label> figureName, figureLevel, inTroopFigureTotalAmount;
    Handle<Node> levelDownButton, levelUpButton, noEquip, hint;
    Handle<FigureStatsBox> figureStats;
    std::array<Handle<AbilityRow>, Define::maxFigureAttr> ability;
    Handle<SpellBox> spell;
    Handle<EquipBox> equip;
    std::array<Handle<FigureDetailEquipCategoryJob>, Define::maxFigureEquip> equipSlot;
};

}  // namespace Ombrisel2
