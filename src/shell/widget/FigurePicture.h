#pragma once

#include <string>
#include <string_view>

#include "data/master/FigureElement.h"
#include "engine/anim/SpriteAnim.h"

namespace Ombrisel2 {

/// The folder of the animated pictures that the tables name.
inline const std::string spriteAnimFolder = "SpriteAnimFiles/Prefab/";

/// The disc under a figure: black for the enemy, white for the player, and the second of each for a
/// character.
enum class Foundation { Gray, Black, BlackCharacter, White, WhiteCharacter };

/// Shows that foundation of an animated figure, and hides the other four.
void DispFoundation(SpriteAnim& figure, Foundation foundation);

/// A living figure on its disc, with the disc's centre on the node. It serves every screen and both boards.
class FigurePicture : public Component {
public:
    /// Shows a figure of the player's at rest, holding that equipment; an unknown one is logged and not
    /// shown.
    void Show(int figureId, int equipId = 0);
    void Clear();
    void SetFoundation(Foundation foundation);

    /// Plays an animation in the form that suits its equipment, and then `next`, if given, without end.
    void Play(std::string_view animation, int times = PlayOptions::asInClip, std::string next = {});

    /// Both are null while nothing is shown. The body is all but the disc.
    SpriteAnim* Anim() const { return anim; }
    Node* Body() const { return anim ? anim->node()->Find("Figure") : nullptr; }

private:
    Handle<SpriteAnim> anim;
    int shownFigureId = 0;
    std::string equipSuffix;
};

/// The sprite and the colour of an element.
std::string_view ElementSprite(FigureElement element);
Color ElementColor(FigureElement element);

}  // namespace Ombrisel2
