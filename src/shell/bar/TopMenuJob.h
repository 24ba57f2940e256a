#pragma once

#include <array>

#include "core/screen/GameBehaviour.h"
#include "data/global/Define.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Ombrisel2 {

/// The top bar: gold and crystals, and during a quest the party's faces and hit points.
class TopMenuJob : public GameBehaviour<TopMenuJob> {
public:
    /// Shows or hides the scene's bar, if it has one.
    static void DispMenu(bool disp);
    void DispQuestParent(bool disp) { questParent->SetActive(disp); }
    /// Fills the party's places, or empties them.
    void SetCharacterActive(bool active);

    void Bind(Binder& binder) override;
    void Update() override;

private:
    template <class T>
    using PerMember = std::array<Handle<T>, Define::maxPartyCharacter>;

    Handle<Label> gold, crystal;
    Handle<Node> questParent;
    Handle<Grid> characterGrid;
    PerMember<Node> questMember;
    PerMember<Sprite> questCharacterPic;
    PerMember<Slider> questHpBar;
};

}  // namespace Ombrisel2
