#pragma once

#include "data/master/IParameter.h"
#include "data/master/TextMaster.h"

namespace Ombrisel2 {

/// A shop of the quest board, with its goods in display order.
struct ShopMaster : IParameter {
    static constexpr char tableName[] = "shopmaster";
    static constexpr int slotCount = 5;

    int nameID = 0;
    std::string faceSpriteName;
    int message = 0;
    std::array<int, slotCount> itemCategory{};
    /// 0 or less is an empty slot.
    std::array<int, slotCount> item{};

    bool Set(CellReader& cells) {
        cells.Read(ID, nameID, faceSpriteName, message);
        for (int i = 0; i < slotCount; ++i) cells.Read(itemCategory[i], item[i]);
        return cells.IsGood();
    }

    std::string GetNameText() const { return TextMaster::GetText(nameID); }
};

}  // namespace Ombrisel2
