/*
 * Sets which filter nodes are active when the components start, from the saved option or the fixed
 * choice.
 */
#include "core/effect/ScreenFilter.h"

#include "engine/layout/Binder.h"

namespace Ombrisel2 {

Routine FilterOnOff::Start() {
    // With no function stored, the filter stays off.
    SetEnableFilter(*savedOption && (*savedOption)());
    return {};
}

void ScreenFilter::Bind(Binder& binder) {
    BIND_FIELDS(binder, other);
    binder.BindOptional(android, "android");
}

Routine ScreenFilter::Start() {
    other->SetActive(true);
    if (android) android->SetActive(false);
    return {};
}

}  // namespace Ombrisel2
