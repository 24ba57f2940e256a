#pragma once

#include "data/master/IParameter.h"

namespace Ombrisel2 {

/// The look and the music that go with one colour of a quest map.
struct PanelThemeMaster : IParameter {
    static constexpr char tableName[] = "panelthememaster";

    std::string bgPrefabName;
    int bgm = 0;
    /// The sprites among which each panel of a battle board picks.
    std::array<std::string, 5> mapchip;
    std::string sugorokuMapChip;
    std::string eventMapChip;

    bool Set(CellReader& cells) {
        return cells.Read(ID, bgPrefabName, bgm, mapchip, sugorokuMapChip, eventMapChip);
    }
};

}  // namespace Ombrisel2
