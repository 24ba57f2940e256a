#pragma once

#include "engine/scene/Node.h"

namespace Ombrisel2 {

/// The two tween groups that mean the same in every template.
namespace TweenGroup {
inline constexpr int Open = 0;
inline constexpr int Close = 1;
}  // namespace TweenGroup

/// Starts and polls the tweens of a node and its descendants by group. A null node has no tweens.
namespace TweenPlayer {

/// Enables the group's tweens where they stand, on inactive nodes too.
void Play(const Node* node, int group);
/// Plays the group from its beginning and stops every other group.
void PlayReset(const Node* node, int group);
/// Whether the group plays on the node itself or on active nodes below it.
bool isPlay(const Node* node, int group);
/// The same, but the node's own tweens count only while it is active in the scene.
bool isPlayActive(const Node* node, int group, bool checkChild);

}  // namespace TweenPlayer
}  // namespace Ombrisel2
