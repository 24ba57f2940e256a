/*
 * Treats a tween's enabled flag as its playing state: starting a group sets the flag on its
 * tweens, and the queries look for one that still has it.
 */
#include "core/screen/TweenPlayer.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace Ombrisel2::TweenPlayer {
namespace {

bool PlaysOn(const Node& node, int group) {
    return std::ranges::any_of(node.GetComponents<Tween>(), [group](const Tween* tween) {
        return tween->tweenGroup == group && tween->IsEnabled();
    });
}

// An inactive child cuts off its whole subtree, so a tween that `Play` enabled there does not
// prolong a wait on the group.
bool PlaysBelow(const Node& node, int group) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i)->IsActive() && isPlay(node.Child(i), group)) return true;
    }
    return false;
}

}  // namespace

void Play(const Node* node, int group) {
    if (!node) return;
    for (Tween* tween : node->GetComponentsInChildren<Tween>()) {
        if (tween->tweenGroup == group) tween->SetEnabled(true);
    }
}

void PlayReset(const Node* node, int group) {
    if (!node) return;
    for (Tween* tween : node->GetComponentsInChildren<Tween>()) {
        if (tween->tweenGroup == group) {
            tween->ResetToBeginning();
            tween->Play();
        } else {
            tween->SetEnabled(false);
        }
    }
}

bool isPlay(const Node* node, int group) {
    return node && (PlaysOn(*node, group) || PlaysBelow(*node, group));
}

// An inactive `node` fails only the test of its own tweens; with `checkChild`, those on active
// nodes below it still count.
bool isPlayActive(const Node* node, int group, bool checkChild) {
    return node &&
           ((node->IsActiveInScene() && PlaysOn(*node, group)) || (checkChild && PlaysBelow(*node, group)));
}

}  // namespace Ombrisel2::TweenPlayer
