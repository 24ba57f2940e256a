/*
 * Runs one clip at a time on the parts of a node. Play looks the name up, restores the parts,
 * binds the new tracks and shows the start frame; Animate then advances the frame, fires the
 * events it passed and applies the tracks. Callbacks may call Play in the middle of this, so
 * playSerial marks each play and lets the interrupted one step back.
 */
#include "engine/anim/SpriteAnim.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Templates.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {

void SpriteAnim::Play(std::string_view animation, PlayOptions options) {
    const ClipSet::Match match = clips->Find(animation);
    if (!match.clip) return Log::Error("Not found animation {} in {}", animation, node()->Path());

    // Must come before BindTrack, which records the parts' present alpha and image as the state to
    // restore; otherwise the old clip's values would be kept as the original ones.
    ReleaseParts();
    clip = match.clip;
    animationName = animation;
    for (const Track& track : clip->tracks) BindTrack(track);
    // Bound last, so that ShowFrame applies it after the clip's own image track on the same part.
    if (match.variant) BindTrack(match.variant->swap);

    frame = std::clamp(options.startFrame, 0.0f, clip->frames);
    speed = options.speed;
    // 0 stands for endless and is never counted down; a clip that does not loop gets 1.
    timesLeft = options.times >= 0 ? options.times : clip->loop ? PlayOptions::endless : 1;
    playing = true;
    ++playSerial;
    ShowFrame();
}

void SpriteAnim::Hide(std::string_view part, bool hidden) {
    if (Node* found = Part(part)) found->SetActive(!hidden);
}

void SpriteAnim::SetCell(std::string_view part, std::string_view spriteName) {
    const Node* found = Part(part);
    if (Sprite* sprite = found ? found->GetComponentInChildren<Sprite>() : nullptr)
        sprite->SetImage(spriteName);
}

Node* SpriteAnim::SetInstance(std::string_view part, std::string_view templatePath) {
    Node* found = Part(part);
    if (!found) return nullptr;
    DestroyChildren(found);
    return Instantiate(templatePath, found);
}

void SpriteAnim::Bind(Binder& binder) {
    clips = &ParseOnce<ClipSet>(binder.element, [&] { return ClipSet(binder.element, *node()); });
}

void SpriteAnim::Awake() {
    // A clip chosen before this call is kept.
    if (!clip && !clips->clips.empty()) Play(clips->clips.front().name);
}

void SpriteAnim::Animate() {
    if (!playing) return;
    const float from = frame;
    frame += speed * Time::Scale();
    // The range leaves out its end, and the next call starts there, so an event on the border
    // fires once. On false the fields belong to another play and must be left alone.
    if (!FireEvents(from, frame)) return;

    const bool passedEnd = frame >= clip->frames;
    if (passedEnd && timesLeft != 1) {
        if (timesLeft > 1) --timesLeft;
        // The overshoot is carried into the next round: in a clip of 30 frames, 30.5 becomes 0.5,
        // and events in [0, 0.5) fire at once.
        frame = std::fmod(frame, clip->frames);
        if (!FireEvents(0, frame)) return;
    } else if (passedEnd) {
        frame = clip->frames;
        playing = false;
    }
    ShowFrame();
    if (playing) return;
    // A copy, because the callback may replace itself.
    if (const auto callback = onPlayEnd) callback();
}

Node* SpriteAnim::Part(std::string_view name) const {
    Node* part = node()->Find(name);
    if (!part) Log::Error("Not found part {} in {}", name, node()->Path());
    return part;
}

void SpriteAnim::BindTrack(const Track& track) {
    const auto same =
        std::ranges::find(bindings, track.part, [](const Binding& each) { return each.track->part; });
    Node* part = same != bindings.end() ? same->part.get() : node()->Find(track.part);
    if (!part) return;
    const Sprite* sprite = track.property == Track::Property::Image ? part->GetComponent<Sprite>() : nullptr;
    // Play binds before it shows anything, so several tracks on one part record the same untouched
    // state.
    bindings.push_back({&track, part, part->alpha, sprite ? sprite->image : nullptr});
}

void SpriteAnim::ReleaseParts() {
    for (const Binding& binding : std::exchange(bindings, {})) {
        if (!binding.part) continue;
        // The pose goes back to its default, not to a recorded value, so whatever else was written
        // there is lost too.
        binding.part->pose = {};
        if (binding.track->property == Track::Property::Alpha) binding.part->alpha = binding.alpha;
        if (binding.track->property == Track::Property::Image) {
            binding.part->GetComponent<Sprite>()->image = binding.image;
        }
    }
}

void SpriteAnim::ShowFrame() const {
    for (const Binding& binding : bindings) {
        if (Node* part = binding.part) binding.track->Apply(*part, frame);
    }
}

bool SpriteAnim::FireEvents(float from, float to) {
    const int serial = playSerial;
    for (const Clip::Event& event : clip->events) {
        if (event.frame < from || event.frame >= to) continue;
        if (const UserDataCallback callback = onUserData ? onUserData : *sharedUserData)
            callback(*this, event.text);
        // Checked after each callback, because a new play has changed `clip` and the remaining
        // events belong to the old one.
        if (serial != playSerial) return false;
    }
    return true;
}

}  // namespace Ombrisel2
