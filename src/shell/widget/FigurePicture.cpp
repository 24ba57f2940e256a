/*
 * Shows an animated figure on its disc and plays its animations in the form that suits its
 * equipment. `Show` loads the prefab, sets the equipment's suffix and the disc, and starts "Idle";
 * `Play` adds that suffix to each name it is given. While nothing is shown, `Play`,
 * `SetFoundation` and `Clear` do nothing.
 */
#include "shell/widget/FigurePicture.h"

#include "data/global/GlobalData.h"
#include "engine/base/Log.h"
#include "engine/layout/Templates.h"

namespace Ombrisel2 {
namespace {

// In the order of `Foundation`, whose values index it.
constexpr std::array foundationName{"GrayPanel1", "BlackPanel1", "BlackPanel2", "WhitePanel1", "WhitePanel2"};

// This table and the next are indexed by the element's value, so a new element needs an entry at
// the same place in both.
constexpr EnumArray<FigureElement, uint32_t> attrColor{
    {0x000000, 0xE10003, 0x2883F8, 0xF0D0E5, 0xB26999, 0xB1DD4B, 0xF2EF1D, 0xE5B018, 0x52EBD5, 0xD752EB}};
constexpr EnumArray<FigureElement, std::string_view> ballAttrColor{
    {"", "Ball_PhysicalAttack", "Ball_MagicalAttack", "Ball_HolyAttack", "Ball_DarkAttack", "Ball_Heal",
     "Ball_Mana", "Ball_Steal", "Ball_LifeFall", "Ball_ManaFall"}};

}  // namespace

void DispFoundation(SpriteAnim& figure, Foundation foundation) {
    for (int i = 0; i < std::ssize(foundationName); ++i)
        figure.Hide(foundationName[i], i != ToInt(foundation));
}

void FigurePicture::Show(int figureId, int equipId) {
    const FigureMaster* master = Masters().figureMaster.Find(figureId);
    if (!master) {
        Log::Error("[Not found figureMaster] {}", figureId);
        return Clear();
    }
    // The same figure keeps its loaded prefab and only changes equipment. `Clear` leaves
    // `shownFigureId` as it is, so `anim` has to be tested too.
    if (!anim || figureId != shownFigureId) {
        Clear();
        anim = &Instantiate(spriteAnimFolder + master->prefabName, node())->Require<SpriteAnim>();
        shownFigureId = figureId;
    }
    const EquipMaster* equip = Masters().equipMaster.Find(equipId);
    equipSuffix = equip && equipId > 0 ? equip->GetEquipSpriteName() : "";
    // Each call sets the player's disc, so another foundation must be chosen after `Show`.
    SetFoundation(master->IsCharacterFigure() ? Foundation::WhiteCharacter : Foundation::White);
    Play("Idle");
}

void FigurePicture::Clear() {
    if (anim) Destroy(std::exchange(anim, nullptr)->node());
}

void FigurePicture::SetFoundation(Foundation foundation) {
    if (anim) DispFoundation(*anim, foundation);
}

void FigurePicture::Play(std::string_view animation, int times, std::string next) {
    if (!anim) return;
    const std::string name = std::string(animation) + equipSuffix;
    // Asking again for the loop that is playing must not make it jump back.
    const bool goesOn = times == PlayOptions::asInClip && anim->IsPlaying() && anim->Animation() == name;
    if (!goesOn) anim->Play(name, {.times = times});
    // Otherwise the follow-up of an earlier call would cut in when this animation ends.
    anim->onPlayEnd = nullptr;
    if (!next.empty()) anim->onPlayEnd = [this, next] { Play(next, PlayOptions::endless); };
}

std::string_view ElementSprite(FigureElement element) {
    return ballAttrColor.at(ToInt(element));
}

Color ElementColor(FigureElement element) {
    return Color::FromRgb(attrColor.at(ToInt(element)));
}

}  // namespace Ombrisel2
