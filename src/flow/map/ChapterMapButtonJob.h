#pragma once

#include "data/master/ChapterMaster.h"
#include "data/master/QuestMaster.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

/// A place on a map: a quest on a chapter's, or a chapter on the world's. Its node is named "quest<id>" or
/// "chapter<id>".
class ChapterMapButtonJob : public Component {
public:
    void Initialize(const QuestMaster& quest);
    void Initialize(const ChapterMaster& chapter);
    void SetAction(std::function<void()> action);
    /// From now on a tap only says what opens it. A quest's button is given no chapter.
    void SetLock(const ChapterMaster* chapter);
    /// Stands the heroine beside it, as the place where the story goes on.
    void DispTraveller(bool disp) { traveller->SetActive(disp); }

    void Bind(Binder& binder) override;

private:
    void ShowPlace(const std::string& icon, std::string name, bool isNew);
    void ShowCrowns(int won, int obtainable);

    Handle<Node> newLabel, lockedParent, unlockedParent, namePlate, crownPlate, mainRing, traveller;
    Handle<Label> nameLabel, crownLabel, openCrownLabel;
    Handle<Sprite> iconSprite, iconSprite2;
    /// How much larger the plate is than the name on it.
    Vec2 platePadding{0};
    /// What a tap says while it is locked.
    int textId = 0;
};

}  // namespace Ombrisel2
