#include "engine/ui/SpriteFrames.h"

#include "engine/base/Time.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {

void SpriteFrames::SetPrefix(const std::string& prefix) {
    frames.clear();
    // A frame whose line of the index was left out is drawn as nothing, and the frames after it still count.
    for (;;) {
        const std::string name = prefix + std::to_string(frames.size());
        const SpriteInfo* frame = SpriteAtlas::Find(name);
        if (!frame && !SpriteAtlas::IsDamaged(name)) break;
        frames.push_back(frame);
    }
}

void SpriteFrames::Bind(Binder& binder) {
    std::string prefix;
    READ_FIELDS(binder, prefix);
    binder.Read(framesPerSecond, "framesPerSecond", Range{0, 240});
    SetPrefix(prefix);
    if (frames.empty()) binder.Fail("no sprite is named " + prefix + "0");
    if (!node()->GetComponent<Sprite>()) binder.Fail("<SpriteFrames> belongs in a <sprite>");
}

void SpriteFrames::Animate() {
    if (frames.empty()) return;
    elapsed += Time::Delta();
    node()->GetComponent<Sprite>()->image =
        frames[static_cast<size_t>(elapsed * framesPerSecond) % frames.size()];
}

}  // namespace Ombrisel2
