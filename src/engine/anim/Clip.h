#pragma once

#include <string>
#include <vector>

#include "engine/layout/Element.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace Ombrisel2 {

struct SpriteInfo;

/// The keyframes of one property of one part.
struct Track {
    enum class Property { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha, Visible, Image };

    struct Key {
        float frame = 0;
        float value = 0;
        const SpriteInfo* image = nullptr;
        /// On the way from the key before.
        Ease ease = Ease::Linear;
    };

    std::string part;
    Property property = Property::X;
    /// At least one, by rising frame.
    std::vector<Key> keys;

    void Apply(Node& node, float frame) const;
};

/// One named animation of a picture's parts, at 60 frames a second.
struct Clip {
    /// A cue for the game, such as a sound.
    struct Event {
        float frame = 0;
        std::string text;
    };

    std::string name;
    float frames = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// Every clip again under a longer name, with one part's picture swapped.
struct Variant {
    std::string suffix;
    Track swap;
};

/// The animations of one template, shared by all its copies.
struct ClipSet {
    struct Match {
        const Clip* clip = nullptr;
        const Variant* variant = nullptr;
    };

    /// Reads the clips and variants that are children of `element`, from which `root` was built.
    ClipSet(const Element& element, const Node& root);

    Match Find(std::string_view name) const;

    std::vector<Clip> clips;
    std::vector<Variant> variants;
};

}  // namespace Ombrisel2
