/*
 * Runs a one-second pixel fade on the main camera as a job, beside a cover node made from a battle
 * template.
 */
#include "core/effect/Fade.h"

#include <algorithm>

#include "core/effect/SimplePixelizer.h"
#include "core/job/JobManager.h"
#include "core/screen/CreatePrefab.h"
#include "core/view/MainCamera.h"
#include "engine/base/Time.h"

namespace Ombrisel2 {
namespace {

constexpr int coarsestBlock = 60;
constexpr float fadeSeconds = 1;

}  // namespace

void Fade::StartFade(bool isOut) {
    // True lets a fade out pass the wait in Run after one frame; false holds a fade in until
    // SetTrigger(true).
    trigger = isOut;
    JobManager::Required().Add(
        Run(CreatePrefab::CreateBattle(isOut ? "BattleFadeOut" : "BattleFadeIn"), isOut));
}

Routine Fade::Run(Handle<Node> cover, bool isOut) {
    do {
        co_yield NextFrame;
    } while (instance() && !instance()->trigger);

    const Handle<SimplePixelizer> pixelizer = &MainCamera::Required().node()->Require<SimplePixelizer>();
    pixelizer->SetEnabled(true);
    pixelizer->pixelize = isOut ? 1 : coarsestBlock;
    for (float left = fadeSeconds; left > 0;) {
        left -= Time::Delta();
        // Steps by frame, not by time: at 30 frames a second a fade in only gets from 60 to about
        // 30, then drops to 1 after the loop.
        pixelizer->pixelize = std::max(pixelizer->pixelize + (isOut ? 1 : -1), 1);
        co_yield NextFrame;
    }
    if (isOut) co_return;
    pixelizer->pixelize = 1;
    Destroy(cover);
}

}  // namespace Ombrisel2
