/*
 * Builds small waiting routines, each of which polls once a step and yields the next frame until
 * its condition is met.
 */
#include "core/job/JobMethod.h"

#include "core/job/JobManager.h"
#include "core/screen/TweenPlayer.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"

namespace Ombrisel2::JobMethod {

// The handle is read anew each step. Once the node is destroyed, `isPlay` gets null and gives
// false, which ends the loop.
Routine PlayWaitTween(Handle<Node> target, int group) {
    TweenPlayer::Play(target, group);
    while (TweenPlayer::isPlay(target, group)) co_yield NextFrame;
}

Routine WWWGetText(std::string url, std::function<void(std::string)> func) {
    HttpResponse response;
    // Stepped here and not yielded, which would cost a job two more frames.
    for (Routine fetch = Http::Fetch({.url = std::move(url)}, response); fetch.Step();) co_yield NextFrame;
    if (!response.Failure().empty()) co_return Log::Error("Error:{}", response.Failure());
    func(std::move(response.body));
}

Routine LoadWait() {
    do {
        co_yield NextFrame;
    } while (JobManager::Required().IsJob(loadKey));
}

}  // namespace Ombrisel2::JobMethod
