#include "core/view/SpriteAnimHelper.h"

#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

namespace Ombrisel2 {
namespace {

/// A part is hidden through its own widgets, so that the parts under it can stay in sight; a part that was
/// switched off whole is switched on again to be shown. Unnamed nodes under a part are its own picture, and
/// named ones are parts of their own.
void SetHidden(Node& part, bool hidden, bool child) {
    for (Widget* picture : part.GetComponents<Widget>()) picture->SetEnabled(!hidden);
    if (!hidden) part.SetActive(true);
    for (Node* below : part.Children()) {
        if (child || below->name.empty()) SetHidden(*below, hidden, child);
    }
}

}  // namespace

void SpriteAnimHelper::Initialize() {
    if (!root) root = node()->GetComponentInChildren<SpriteAnim>();
}

void SpriteAnimHelper::Play(std::string_view name) {
    if (root) root->Play(name);
}

void SpriteAnimHelper::Hide(std::string_view part, bool hidden, bool child) {
    if (Node* found = root ? root->Part(part) : nullptr) SetHidden(*found, hidden, child);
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
