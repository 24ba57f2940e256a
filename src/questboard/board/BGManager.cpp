/*
 * Replaces the backdrop when the theme names another prefab, and destroys the old one after its
 * fade.
 */
#include "questboard/board/BGManager.h"

#include "core/screen/CreatePrefab.h"
#include "core/screen/TweenPlayer.h"

namespace Ombrisel2 {
namespace {

constexpr float fadeOutSeconds = 1;

}  // namespace

void BGManager::ChangeBG(const PanelThemeMaster& theme) {
    if (theme.bgPrefabName == currentBGName) return;
    currentBGName = theme.bgPrefabName;

    // An empty name builds nothing, and the old backdrop still fades out.
    Node* old =
        std::exchange(bgObject, currentBGName.empty() ? nullptr : CreatePrefab::CreateBG(currentBGName));
    if (!old) return;
    // From depth 5 the new one gets 4.
    if (bgObject) bgObject->depth = old->depth - 1;
    TweenPlayer::Play(old, TweenGroup::Close);
    DestroyAfter(old, fadeOutSeconds);
}

}  // namespace Ombrisel2
