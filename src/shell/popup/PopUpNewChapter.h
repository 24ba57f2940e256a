#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/popup/Notice.h"

namespace Ombrisel2 {

/// Announces a chapter that has opened, to music of its own.
class PopUpNewChapter : public Notice<PopUpNewChapter> {
public:
    void Initialize(int chapterId);
    void Bind(Binder& binder) override;

private:
    Routine Stay() override;

    Handle<Sprite> iconPic;
    Handle<Label> chapterName, descriptionName;
};

}  // namespace Ombrisel2
