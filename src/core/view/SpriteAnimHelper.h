#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/anim/SpriteAnim.h"

namespace Ombrisel2 {

/// Drives the animated picture on or below its node by name, and plays a queue of animations.
class SpriteAnimHelper : public Component {
public:
    Handle<SpriteAnim> root;

    /// Finds the picture; it runs by itself at creation.
    void Initialize();
    void Play(std::string_view name);
    /// Hides or shows the part's own picture, and with `child` the pictures of every part under it; without
    /// it, the parts under it keep their own state.
    void Hide(std::string_view part, bool hidden, bool child);
    /// Each queued animation plays once, and the last repeats until more arrive.
    void StackAnimetion(const std::vector<std::string>& names);

    void Awake() override { Initialize(); }

private:
    Routine PlayQueue();

    std::deque<std::string> stackAnimation;
    Handle<RunningRoutine> queueRoutine;
};

/// Plays whole-object clips, such as a figure's jump, on the animated node that it is given or sits on.
class AnimationHelper : public Component {
public:
    void Initialize(SpriteAnim* animation) { anim = animation; }
    void Play(std::string_view name);
    bool isPlay() const { return anim && anim->IsPlaying(); }

    void Awake() override;

private:
    Handle<SpriteAnim> anim;
};

}  // namespace Ombrisel2
