#include "core/view/SpriteAnimHelper.h"

#include "engine/base/Log.h"

namespace Ombrisel2 {

void SpriteAnimHelper::Initialize() {
    if (!root) root = node()->GetComponentInChildren<SpriteAnim>();
}

void SpriteAnimHelper::Play(std::string_view name) {
    if (root) root->Play(name);
}

void SpriteAnimHelper::Hide(std::string_view part, bool hidden) {
    if (root) root->Hide(part, hidden);
}

void SpriteAnimHelper::StackAnimetion(const std::vector<std::string>& names) {
    stackAnimation.insert(stackAnimation.end(), names.begin(), names.end());
    if (!queueRoutine || !queueRoutine->IsRunning()) queueRoutine = StartRoutine(PlayQueue());
}

Routine SpriteAnimHelper::PlayQueue() {
    co_yield NextFrame;
    while (root && !stackAnimation.empty()) {
        const std::string name = std::move(stackAnimation.front());
        stackAnimation.pop_front();
        if (!root->Has(name)) {
            Log::Error("Notfound anim {} {}", name, node()->name);
        } else if (stackAnimation.empty()) {
            root->Play(name, {.times = PlayOptions::endless});
        } else {
            root->Play(name, {.times = 1});
            co_yield WaitWhile([this] { return root && root->IsPlaying(); });
        }
    }
}

void AnimationHelper::Play(std::string_view name) {
    if (anim) anim->Play(name);
}

void AnimationHelper::Awake() {
    if (!anim) anim = node()->GetComponent<SpriteAnim>();
}

}  // namespace Ombrisel2
