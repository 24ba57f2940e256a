/*
 * Each sound becomes an `SEObject` on the player's own node, so the components of that node are
 * also the list that `CanPlay` searches for a recent repeat.
 */
#include "core/sound/SEPlayer.h"

#include "core/bundle/AssetBundleManager.h"
#include "core/sound/SEObject.h"
#include "engine/base/Log.h"

namespace Ombrisel2 {
namespace {

constexpr float repeatGuardTime = 0.05f;

bool IsReady() {
    return SEPlayer::instance() && !AssetBundleManager::isLoading();
}

}  // namespace

bool SEPlayer::Play(const std::string& filename, std::function<void()> callback) {
    if (!IsReady() || !CanPlay(filename)) return false;
    return instance()->node()->AddComponent<SEObject>()->Play(filename, std::move(callback));
}

bool SEPlayer::PlayJingle(const std::string& filename, std::function<void()> callback) {
    if (!IsReady()) return false;
    instance()->node()->AddComponent<SEObject>()->PlayJingle(filename, std::move(callback));
    return true;
}

bool SEPlayer::CanPlay(const std::string& filename) {
    if (!instance()) return true;
    for (const SEObject* sound : instance()->node()->GetComponents<SEObject>()) {
        // A sound of the same name blocks at 0.03 seconds and no longer at 0.06. One that has yet
        // to sound stands at 0 and blocks as well.
        if (sound->playFile() != filename || sound->playTime() > repeatGuardTime) continue;
        Log::Info("SE阻止 {}", filename);
        return false;
    }
    return true;
}

}  // namespace Ombrisel2
