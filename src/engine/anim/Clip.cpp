/*
 * Turns the clip and variant elements of a template into keyframe data, and sets a node to what a
 * track holds at a given frame. The ClipSet constructor hands its children to ReadClip and
 * ReadVariant, and ReadClip has its tracks parsed key by key. A bad key or track is reported and
 * left out, and reading goes on. What is kept gives Track::Apply what it relies on: at least one
 * key, frames that never fall, and a part that fits the property.
 */
#include "engine/anim/Clip.h"

#include <algorithm>

#include "engine/layout/Binder.h"
#include "engine/ui/Sprite.h"

namespace Ombrisel2 {
namespace {

using Property = Track::Property;

/// Ten minutes at 60 frames a second.
constexpr float lastFrame = 36000;
/// What a key may set, in units, degrees or factors.
constexpr Range keyValues{-4096, 4096};

/// From "frame:value" or "frame:value:ease".
std::optional<Track::Key> ParseKey(std::string_view text, Property property, std::string_view usualEase) {
    const std::vector<std::string_view> pieces = Split(text, ':');
    if (pieces.size() < 2 || pieces.size() > 3) return std::nullopt;
    const std::optional<float> frame = ParseFloat(pieces[0]);
    const std::optional<Ease> ease = ParseEase(pieces.size() == 3 ? pieces[2] : usualEase);
    if (!frame || *frame < 0 || *frame > lastFrame || !ease) return std::nullopt;
    if (property == Property::Image) {
        const SpriteInfo* image = SpriteAtlas::Find(pieces[1]);
        // A sprite left out of the index is shown as nothing.
        const bool known = image || SpriteAtlas::IsDamaged(pieces[1]);
        return known ? std::optional(Track::Key{*frame, 0, image}) : std::nullopt;
    }
    const std::optional<float> value = ParseFloat(pieces[1]);
    if (!value || *value < keyValues.least || *value > keyValues.most) return std::nullopt;
    // A visible key steps whatever ease the text names. Apply shows the part for any value but 0,
    // so a linear way from 0 to 1 would show it just after the first key.
    return Track::Key{*frame, *value, nullptr, property == Property::Visible ? Ease::Step : *ease};
}

bool CheckPart(const Element& element, const Track& track, const Node& root) {
    const Node* part = root.Find(track.part);
    const bool found = part && (track.property != Property::Image || part->GetComponent<Sprite>());
    if (!found) element.Fail("no part named '" + track.part + "' fits this");
    return found;
}

std::optional<Track> ReadTrack(const Element& element, const Node& root) {
    const Binder binder(element, nullptr);
    Track track;
    std::string ease = "linear";
    binder.Read(track.part, "part");
    binder.Read(ease, "ease");
    binder.Read(track.property, "key",
                {"x", "y", "angle", "scale", "scaleX", "scaleY", "alpha", "visible", "image"});
    for (const std::string_view word : Words(element.text)) {
        const std::optional<Track::Key> key = ParseKey(word, track.property, ease);
        // Equal frames are let through and make a jump: with "0:0 10:5 10:20" the value nears 5
        // and is 20 from frame 10 on. A falling frame would break the search in Apply, so such a
        // key is dropped and the others stay.
        if (key && (track.keys.empty() || key->frame >= track.keys.back().frame)) {
            track.keys.push_back(*key);
        } else {
            element.Fail("bad key '" + std::string(word) + "'");
        }
    }
    if (track.keys.empty()) element.Fail("a track needs keys");
    // CheckPart comes first so that a missing part is reported even when there are no keys.
    return CheckPart(element, track, root) && !track.keys.empty() ? std::optional(track) : std::nullopt;
}

Clip ReadClip(const Element& element, const Node& root) {
    const Binder binder(element, nullptr);
    Clip clip;
    binder.Read(clip.name, "name");
    binder.Read(clip.frames, "frames", Range{1, lastFrame});
    binder.Read(clip.loop, "loop");
    if (clip.name.empty() || clip.frames < 1) element.Fail("a clip needs a name and at least one frame");
    // SpriteAnim::Animate takes a remainder by this length, so it must not be 0.
    clip.frames = std::max(clip.frames, 1.0f);
    for (const Element& child : element.children) {
        if (child.tag == "event") {
            Clip::Event& event = clip.events.emplace_back();
            Binder(child, nullptr).Read(event.frame, "frame", Range{0, lastFrame});
            Binder(child, nullptr).Read(event.text, "text");
        } else if (child.tag != "track") {
            child.Fail("unknown element <" + child.tag + ">");
        } else if (std::optional<Track> track = ReadTrack(child, root)) {
            clip.tracks.push_back(*std::move(track));
        }
    }
    return clip;
}

std::optional<Variant> ReadVariant(const Element& element, const Node& root) {
    const Binder binder(element, nullptr);
    // The swap is an image track with a single key at frame 0, so Apply gives the same image at
    // any frame.
    Variant variant{.swap = {.property = Property::Image, .keys = {{}}}};
    binder.Read(variant.suffix, "suffix");
    binder.Read(variant.swap.part, "part");
    binder.Read(variant.swap.keys[0].image, "image");
    return CheckPart(element, variant.swap, root) ? std::optional(variant) : std::nullopt;
}

}  // namespace

// Needs at least one key. Before the first key its value holds, and from the last key on the last
// value does.
void Track::Apply(Node& node, float frame) const {
    const Key* from = keys.data();
    const Key* last = from + keys.size() - 1;
    while (from != last && from[1].frame <= frame) ++from;
    float value = from->value;
    if (from != last && frame > from->frame) {
        const Key& to = from[1];
        // The search stopped at the last key not after `frame`, so the divisor is above 0. From
        // 0:0 to 10:100, linear, frame 5 gives 0 + 100 * 0.5 = 50.
        value += (to.value - value) * Evaluate(to.ease, (frame - from->frame) / (to.frame - from->frame));
    }
    switch (property) {
        case Property::X: node.pose.offset.x = value; break;
        case Property::Y: node.pose.offset.y = value; break;
        case Property::Angle: node.pose.angle = value; break;
        case Property::Scale: node.pose.scale = Vec2(value); break;
        case Property::ScaleX: node.pose.scale.x = value; break;
        case Property::ScaleY: node.pose.scale.y = value; break;
        case Property::Alpha: node.alpha = std::clamp(value, 0.0f, 1.0f); break;
        case Property::Visible: node.pose.visible = value != 0; break;
        case Property::Image: node.GetComponent<Sprite>()->image = from->image; break;
    }
}

ClipSet::ClipSet(const Element& element, const Node& root) {
    for (const Element& child : element.children) {
        if (child.tag == "clip") {
            Clip clip = ReadClip(child, root);
            // A repeated name replaces the earlier clip in its place. The order matters, because
            // SpriteAnim::Awake plays the first clip.
            const auto earlier = std::ranges::find(clips, clip.name, &Clip::name);
            (earlier != clips.end() ? *earlier : clips.emplace_back()) = std::move(clip);
        } else if (child.tag == "variant") {
            if (std::optional<Variant> variant = ReadVariant(child, root))
                variants.push_back(*std::move(variant));
        }
    }
}

ClipSet::Match ClipSet::Find(std::string_view name) const {
    for (const Clip& clip : clips) {
        if (clip.name == name) return {&clip};
    }
    for (const Variant& variant : variants) {
        // An exact name has already had its chance above. With a clip "walk" and a suffix "_red",
        // "walk_red" is cut to 8 - 4 = 4 letters; this test keeps that subtraction from wrapping.
        if (!name.ends_with(variant.suffix)) continue;
        const auto clip =
            std::ranges::find(clips, name.substr(0, name.size() - variant.suffix.size()), &Clip::name);
        if (clip != clips.end()) return {&*clip, &variant};
    }
    return {};
}

}  // namespace Ombrisel2
