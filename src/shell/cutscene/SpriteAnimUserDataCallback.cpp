/*
 * Turns the text attached to an animation's event into a sound, a shake of the main camera's view
 * or, for a text it does not know, a line in the log. The animation itself is asked only for its
 * speed.
 */
#include "shell/cutscene/SpriteAnimUserDataCallback.h"

#include "core/effect/Shake.h"
#include "core/sound/SEPlayer.h"
#include "core/view/MainCamera.h"
#include "engine/anim/SpriteAnim.h"
#include "engine/base/Log.h"

namespace Ombrisel2 {

void SpriteAnimUserDataCallback::FunctionCallBackUserData(SpriteAnim& root, const std::string& text) {
    // An animation that is rushed to its end plays in silence.
    constexpr float rushedSpeed = 999;
    constexpr std::string_view soundPrefix = "SE:";
    constexpr float hitTime = 0.5f;
    constexpr float hitSize = 0.02f;

    if (text.empty() || root.Speed() >= rushedSpeed) return;
    if (text.starts_with(soundPrefix)) {
        // Only what follows the prefix is the sound's name: "SE:Door" plays "Door".
        SEPlayer::Play(text.substr(soundPrefix.size()));
    } else if (text != "Hit") {
        Log::Info("SPST INDATA {}", text);
    } else if (const MainCamera* camera = MainCamera::instance()) {
        // Without a main camera a "Hit" passes without effect.
        camera->camera()->View()->AddComponent<Shake>()->Play(hitTime, hitSize, 0);
    }
}

}  // namespace Ombrisel2
