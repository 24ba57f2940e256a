#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/base/RunStatic.h"

namespace Ombrisel2 {

struct PlayOptions {
    static constexpr int asInClip = -1;
    static constexpr int endless = 0;

    int times = asInClip;
    /// Beyond the end means the last frame.
    float startFrame = 0;
    float speed = 1;
};

/// Plays clips on the named descendants of its node, its parts. It begins on its first clip, and a clip that
/// ends keeps its last frame.
class SpriteAnim : public Component {
public:
    using UserDataCallback = std::function<void(SpriteAnim& root, const std::string& text)>;

    /// Told of each event that a clip passes; `sharedUserData` is told when this is empty.
    UserDataCallback onUserData;
    static inline RunStatic<UserDataCallback> sharedUserData;
    /// Told when the last play ends; it may start another clip, or replace itself.
    std::function<void()> onPlayEnd;

    bool Has(std::string_view animation) const { return clips->Find(animation).clip != nullptr; }
    /// An unknown name is logged and changes nothing.
    void Play(std::string_view animation, PlayOptions options = {});
    /// Holds the current frame.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    const std::string& Animation() const { return animationName; }
    float Speed() const { return speed; }

    /// The part of that name, or null. It and the three below log an unknown part.
    Node* Part(std::string_view name) const;
    /// Hides or shows the part with everything under it.
    void Hide(std::string_view part, bool hidden);
    void SetCell(std::string_view part, std::string_view spriteName);
    /// Replaces what hangs under the part by a copy of a template, which plays its own clips; gives that
    /// copy.
    Node* SetInstance(std::string_view part, std::string_view templatePath);

    void Bind(Binder& binder) override;
    void Awake() override;
    void Animate() override;

private:
    /// A track at work on a part, with what the part had before.
    struct Binding {
        const Track* track;
        Handle<Node> part;
        float alpha;
        const SpriteInfo* image;
    };

    void BindTrack(const Track& track);
    void ReleaseParts();
    void ShowFrame() const;
    /// Fires the events in [from, to); false when a callback started another play meanwhile.
    bool FireEvents(float from, float to);

    const ClipSet* clips = nullptr;
    const Clip* clip = nullptr;
    std::string animationName;
    std::vector<Binding> bindings;
    float frame = 0;
    float speed = 1;
    int timesLeft = 0;
    int playSerial = 0;
    bool playing = false;
};

}  // namespace Ombrisel2
