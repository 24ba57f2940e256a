/*
 * Fills the pop-up from the chapter's master row and wraps the base's wait for the button in a
 * change of music.
 */
#include "shell/popup/PopUpNewChapter.h"

#include "core/sound/BGMPlayer.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {

void PopUpNewChapter::Initialize(int chapterId) {
    const ChapterMaster& chapter = Masters().chapterMaster.Get(chapterId);
    iconPic->SetImage(chapter.iconName);
    chapterName->SetText(chapter.GetName());
    descriptionName->SetText(chapter.GetDescriptionText());
}

void PopUpNewChapter::Bind(Binder& binder) {
    Notice::Bind(binder);
    BIND_FIELDS(binder, iconPic, chapterName, descriptionName);
}

Routine PopUpNewChapter::Stay() {
    constexpr int chapterMusic = 0;
    constexpr int mapMusic = 2;
    co_yield WaitForSeconds(1);
    BGMPlayer::Play(chapterMusic);
    co_yield NextFrame;
    co_yield Notice::Stay();
    // `Start` closes the pop-up after this routine, so the music changes back while it is still
    // open.
    BGMPlayer::Play(mapMusic);
}

}  // namespace Ombrisel2
