#pragma once

#include "data/master/EquipMaster.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// A piece of equipment as a picture with its rarity and enhancement: the template "Ui/EquipIcon".
class ChangeEquipIconJob : public Component {
public:
    /// An owned piece. Its new mark is shown this once, and cleared.
    void Initialize(EquipData& equipData);
    /// A piece without regard to its owner.
    void Initialize(const EquipMaster& equipMaster);
    /// The piece that a figure carries, or nothing for null. Its new mark is left alone.
    void ShowWorn(const EquipData* equipData);

    void Bind(Binder& binder) override;

private:
    Handle<Sprite> contentPic, equipRarity;
    Handle<Label> contentEnhance;
    Handle<Node> newIcon;
    /// Optional: shown for an owned piece.
    Handle<Node> own;
};

}  // namespace Ombrisel2
