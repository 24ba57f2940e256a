#pragma once

#include <array>

#include "data/save/CharacterData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// A character's face and rank, with the sums of one troop and a warning for each that breaks its limit.
class TroopBox : public Component {
public:
    /// How the character's hit points stand against the troop's total.
    enum class HitPoints {
        /// No more than the total: what the character would fight with.
        Capped,
        /// As they are, even above the total, so that an edit shows what it would take away.
        Current,
    };

    /// `troop` need not be one of the character's stored troops.
    void Show(const CharacterData& character, const TroopData& troop,
              HitPoints hitPoints = HitPoints::Capped);

    void Bind(Binder& binder) override;

private:
    Handle<Sprite> charaFace;
    Handle<Label> charaName, charaRank, bonusHp, bonusMp, troopHp, troopMp, troopCost, troopFigures;
    std::array<Handle<Label>, ToInt(FigureElement::Max) - 1> attributes;
    Handle<Node> costOver, figureOver;
};

/// The character's face sprite, alive or dead.
std::string FaceOf(const CharacterData& character);
/// "3/10".
std::string OutOf(int value, int limit);

}  // namespace Ombrisel2
