/*
 * Passes requests for the one rewarded placement on to the ad service, which `Start` initializes.
 */
#include "core/service/GameAds.h"

#include "core/service/ServiceSettings.h"

namespace Ombrisel2 {
namespace {

constexpr char placement[] = "rewardedVideo";

}  // namespace

void GameAds::Show(AdService::Callback callback) {
    // Null without a live component as well as without a service, so one test covers both.
    AdService* ads = instance() ? instance()->service.get() : nullptr;
    if (ads && ads->IsReady(placement)) ads->Show(placement, std::move(callback));
}

Routine GameAds::Start() {
    if (service) service->Initialize(serviceSettings->adsGameId);
    return {};
}

}  // namespace Ombrisel2
