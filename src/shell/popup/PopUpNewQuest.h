#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/popup/Notice.h"

namespace Ombrisel2 {

/// Announces a quest that has opened.
class PopUpNewQuest : public Notice<PopUpNewQuest> {
public:
    void Initialize(int questId);
    void Bind(Binder& binder) override;

private:
    Handle<Sprite> iconPic;
    Handle<Label> questName;
};

}  // namespace Ombrisel2
