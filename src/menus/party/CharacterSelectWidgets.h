#pragma once

#include "data/save/CharacterData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// One character in the carousel of the character selection.
class CharacterSelectFaceJob : public Component {
public:
    /// The character's new mark is shown this once, and cleared.
    void Initialize(CharacterData& character);
    /// An empty text hides the tag.
    void SetParty(std::string text);

    void Bind(Binder& binder) override;

private:
    Handle<Sprite> contentPic;
    Handle<Label> contentRank, inParty;
    Handle<Node> newIcon;
};

/// One row of the list of a troop's figures: name, elements, equipment, and what is special about it.
class CharacterSelectFigureDetailJob : public Component {
public:
    void Initialize(const TroopFigureData& figure);

    void Bind(Binder& binder) override;

private:
    Handle<Label> figureName, spellDescription;
    Handle<Sprite> equipIcon;
};

}  // namespace Ombrisel2
