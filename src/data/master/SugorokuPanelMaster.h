#pragma once

#include <concepts>

#include "data/master/CharacterMaster.h"
#include "data/master/IParameter.h"

namespace Ombrisel2 {

/// One type of panel on a quest board.
struct SugorokuPanelMaster : IParameter {
    static constexpr char tableName[] = "sugorokupanelmaster";

    enum class EffectType {
        None,
        Treasure,
        Shop,
        Warp,
        CheckPoint,
        Seal,
        Event,
        Damage,
        Recover,
        Start,
        Goal,
        BurriedTreasure,
        Info,
        Rival,
        Enemy,
        Blacksmith,
        NoMove,
        Item,
        ForceMove,
        None2,
    };

    int nameId = 0;
    std::string panelIcon;
    EffectType effect = EffectType::None;
    /// By effect: a treasure type, an item, a shop or a percentage of hit points.
    int effectParam = 0;
    int effectText = 0;
    int cutSceneID = 0;
    int naviText = 0;
    /// What is drawn over the panel, if anything.
    std::string converParts;
    float coverPartsOffsetZ = 0;
    /// When 1, its event happens once in a run.
    int playCount = 0;

    bool Set(CellReader& cells) {
        return cells.Read(ID, nameId, panelIcon, effect, effectParam, effectText, cutSceneID, naviText,
                          converParts, coverPartsOffsetZ, playCount);
    }

    /// Whether the piece may stand on it: open ground, or rough ground that the leader's ability crosses.
    bool CanBeEntered(CharacterMaster::AbilityType leaderAbility) const {
        if (effect != EffectType::NoMove) return true;
        // Rough ground is numbered from 1, in the order of the abilities that cross it.
        const int crossed = ToInt(leaderAbility) - ToInt(CharacterMaster::AbilityType::MoveForest) + 1;
        return effectParam > 0 && effectParam == crossed;
    }

    bool IsTreasure() const { return effect == EffectType::Treasure; }
    /// Whether it is a chest whose treasure type passes `test`.
    bool IsTreasure(std::predicate<int> auto test) const { return IsTreasure() && test(effectParam); }
};

}  // namespace Ombrisel2
