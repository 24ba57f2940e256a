#include "flow/FlowComponents.h"

#include "engine/layout/Templates.h"
#include "flow/title/TitleJob.h"
#include "flow/title/TitleWindows.h"

namespace Ombrisel2 {

void RegisterFlowComponents() {
    REGISTER_COMPONENTS(PopUpLanguageSetting, TermsOfServiceJob, TitleJob);
}

}  // namespace Ombrisel2
