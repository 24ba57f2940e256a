#include "core/job/JobMethod.h"

#include "core/job/JobManager.h"
#include "core/screen/TweenPlayer.h"

namespace Ombrisel2::JobMethod {

Routine PlayWaitTween(Handle<Node> target, int group) {
    TweenPlayer::Play(target, group);
    while (TweenPlayer::isPlay(target, group)) co_yield NextFrame;
}

Routine LoadWait() {
    do {
        co_yield NextFrame;
    } while (JobManager::instance()->IsJob(loadKey));
}

}  // namespace Ombrisel2::JobMethod
