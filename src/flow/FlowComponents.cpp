/*
 * Registers the component classes of the title and map screens in two lists; another class needs
 * its header included above and its name in one of them.
 */
#include "flow/FlowComponents.h"

#include "engine/layout/Templates.h"
#include "flow/map/ChapterMapButtonJob.h"
#include "flow/map/ChapterMapJob.h"
#include "flow/map/EventViewerBG.h"
#include "flow/map/EventViewerJob.h"
#include "flow/map/WorldMapJob.h"
#include "flow/title/TitleJob.h"
#include "flow/title/TitleWindows.h"

namespace Ombrisel2 {

void RegisterFlowComponents() {
    REGISTER_COMPONENTS(PopUpLanguageSetting, TermsOfServiceJob, TitleJob);
    REGISTER_COMPONENTS(ChapterMapButtonJob, ChapterMapJob, EventViewerBG, EventViewerIcon, EventViewerJob,
                        WorldMapJob);
}

}  // namespace Ombrisel2
