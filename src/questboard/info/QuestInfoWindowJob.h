#pragma once

#include <vector>

#include "core/screen/GameBehaviour.h"
#include "engine/layout/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "questboard/info/PanelHealth.h"
#include "shell/widget/CellGrid.h"

namespace Ombrisel2 {

/// The party's window on the board. It either tells about the quest and offers to retire, or applies the
/// damage or the healing of the panel under the piece and closes by itself.
class QuestInfoWindowJob : public GameBehaviour<QuestInfoWindowJob> {
public:
    enum class WindowType { QuestInfo, Damage, Recover };

    /// Swipes are paused from here until the window is gone.
    void Initialize(WindowType type);

    void Bind(Binder& binder) override;
    Routine Start() override;
    void OnDestroy() override;

private:
    struct Slot {
        CharacterData* member;
        Handle<Node> node;
        Handle<Slider> bar;
    };

    void ShowParty();
    void ShowQuest();
    Routine RunQuestInfo();
    Routine Retire();
    Routine RunPanel();
    Routine HPControl(PanelHealth change);
    const TemplatePath& EffectOf(PanelHealth change) const;

    Handle<CellGrid> party;
    Handle<Node> questWindow, retireButton, closeButton;
    Handle<Label> questName, questLevel, enemyRank, chestCompRate, leaderAbility;
    TemplatePath healEffect, healEffect2, damageEffect, damageEffect2;

    std::vector<Slot> slots;
    WindowType windowType = WindowType::QuestInfo;
    bool closeWindow = false;
};

}  // namespace Ombrisel2
