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
    /// A part's children always go with it.
    void Hide(std::string_view part, bool hidden);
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
