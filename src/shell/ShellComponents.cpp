/*
 * Registers the shell's component classes in a single function, grouped roughly by bars, cut
 * scenes, pop-ups and widgets. A new component needs both its header among the includes and its
 * name in one of the lists.
 */
#include "shell/ShellComponents.h"

#include "engine/layout/Templates.h"
#include "shell/MenuRoot.h"
#include "shell/bar/MainMenuJob.h"
#include "shell/bar/NaviJob.h"
#include "shell/bar/TopMenuJob.h"
#include "shell/bar/TutorialCursor.h"
#include "shell/cutscene/CutSceneJob.h"
#include "shell/cutscene/CutSceneStage.h"
#include "shell/cutscene/CutSceneWindows.h"
#include "shell/popup/PopUpNewChapter.h"
#include "shell/popup/PopUpNewQuest.h"
#include "shell/popup/PopUpRankUpJob.h"
#include "shell/popup/PopUpRewardGetJob.h"
#include "shell/widget/Carousel.h"
#include "shell/widget/CellGrid.h"
#include "shell/widget/FigurePicture.h"
#include "shell/widget/MenuAnimations.h"

namespace Ombrisel2 {

void RegisterShellComponents() {
    REGISTER_COMPONENTS(MenuRoot, MainMenuJob, NaviJob, NaviText, TopMenuJob, TutorialCursor,
                        TutorialPointer);
    REGISTER_COMPONENTS(CutSceneJob, CutSceneStage, CutSceneTextWindow, CutSceneSelection,
                        CutSceneSystemTextWindowSizeAdjuster);
    REGISTER_COMPONENTS(PopUpNewChapter, PopUpNewQuest, PopUpRewardGetJob);
    // PopUpRankUpJob is listed here with the widgets, though its header lies with the pop-ups.
    REGISTER_COMPONENTS(Carousel, CellGrid, PopUpRankUpJob, FigurePicture, MenuAnimations);
}

}  // namespace Ombrisel2
