#pragma once

#include <vector>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "data/master/EquipMaster.h"
#include "engine/base/RunStatic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/widget/Carousel.h"
#include "shell/widget/CellGrid.h"
#include "shell/widget/FigurePicture.h"

namespace Ombrisel2 {

/// The equipment catalogue: every piece of one category, where it is found and who can carry it.
class EquipListJob : public GameBehaviour<EquipListJob> {
public:
    /// The quest that the player wants to go to, and its chapter; 0 for none.
    static inline RunStatic<int> JumpQuestID;
    static inline RunStatic<int> JumpChapterID;
    /// What was on show last, for reopening the catalogue there.
    static inline RunStatic<int> CurrentEquipIndex;
    static inline RunStatic<int> CurrentDispEquipCategory{1};

    /// Called before its first frame.
    void Initialize(int categoryID, int index);

    void Bind(Binder& binder) override;
    Routine Start() override;
    void OnDestroy() override;

private:
    void StepCategory(int step);
    void CreateEquipIcon(int categoryID);
    void FillEntry(Node* cell, const EquipMaster& piece) const;
    void DispEquipperFigure(int categoryID);
    void DispEquipDetail(int index);
    void DispUnlockQuest(const EquipMaster& piece);
    void DispDescription(const EquipMaster& piece);
    bool Leave(int questId);
    void Closed() override { back.Erase(); }

    struct Wearer {
        Handle<FigurePicture> picture;
        int figureId = 0;
        /// The highest rarity that its slot for the category takes.
        int cap = 0;
    };

    /// In the carousel's order.
    std::vector<const EquipMaster*> pieces;
    std::vector<Wearer> wearers;
    int currentDispEquipCategory = 1;
    int defaultDispIndex = 0;
    BackHandler back;

    Handle<Carousel> carousel;
    Handle<CellGrid> equipCategoryRoot, figureIconGrid;
    Handle<Node> leftButton, rightButton, questButton, detail, noWearers;
    Handle<Sprite> questIcon;
    Handle<Label> categoryName, questName, equipName, equipParam, equipSP;
    Color unseenColor;
    /// Over a figure whose slot cannot take the piece on show.
    Color cappedFigureColor;
    float otherCategoryAlpha = 1;
};

}  // namespace Ombrisel2
