/*
 * Holds ids rather than pieces, and looks the piece up in the live save each time the menu draws
 * or enhances it.
 */
#pragma once

#include <vector>

#include "core/input/ActionList.h"
#include "core/screen/GameBehaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/widget/Carousel.h"

namespace Ombrisel2 {

class EquipData;

/// Enhances the player's pieces of the running quest's equipment, a level at a time.
class BlacksmithMenuJob : public GameBehaviour<BlacksmithMenuJob> {
public:
    // Fills the carousel and the id list, which the other methods index.
    void Initialize();

    void Bind(Binder& binder) override;
    Routine Start() override;

private:
    EquipData& Piece(int index) const;
    void ShowIcon(const Node* cell, int index) const;
    void ShowSelected();
    Routine Enhance(int index);
    void Closed() override;

    Handle<Node> buyButton, selection, emptyNote, nextStep, cappedNote;
    Handle<Sprite> itemPic;
    Handle<Label> itemName, price, enhanceFrom, enhanceTo;
    Handle<Carousel> goods;
    BackHandler back;

    // Equipment ids, in step with the carousel: cell 2 shows the piece with the id at index 2.
    std::vector<int> equipList;
};

}  // namespace Ombrisel2
