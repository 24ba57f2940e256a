#include "core/screen/GameBehaviour.h"

#include "core/job/JobMethod.h"
#include "core/screen/TweenPlayer.h"

namespace Ombrisel2 {

Routine Screen::Close() {
    return PlayOutAndDestroy(this);
}

// The routine may run as a job, which outlives a screen that is destroyed in some other way meanwhile.
Routine Screen::PlayOutAndDestroy(Handle<Screen> screen) {
    if (!screen) co_return;
    co_yield JobMethod::PlayWaitTween(screen->node(), TweenGroup::Close);
    if (!screen || screen->node()->IsDoomed()) co_return;
    screen->Closed();
    Destroy(screen->node());
}

}  // namespace Ombrisel2
