/*
 * Turns a press and release into one of eight directions, then stops until StartDetect arms it
 * again. Pause keeps one bit for each reason, and swipes resume only when every bit is clear.
 */
#include "core/input/Flick.h"

#include <bit>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace Ombrisel2 {
namespace {

/// The least squared length of a swipe.
constexpr float validLength = 20;

constexpr const char* pauseNames[] = {"Default",      "Sugoroku", "Menu",          "Tutorial",
                                      "CompassPress", "EtcPause", "QuestMapPress", "CutScene"};

const char* ToText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void Flick::Pause(bool isPause, PauseType type) {
    Flick* flick = instance();
    if (!flick) return;
    const int bit = static_cast<int>(type);
    flick->pauseType = isPause ? flick->pauseType | bit : flick->pauseType & ~bit;
    // Rearms on any call that leaves no bit set, even if none was set before, so a swipe not yet
    // read is forgotten.
    if (!flick->isPause()) flick->StartDetect();
    flick->SetEnabled(!flick->isPause());
    // A bit's position is its index in pauseNames: CutScene is 128, or bit 7, the last entry.
    Log::Info("Flick Pause {}:{} {} {}", ToText(isPause), ToText(flick->isPause()), flick->pauseType,
              pauseNames[std::countr_zero(static_cast<unsigned>(bit))]);
}

void Flick::StartDetect() {
    isInput = false;
    pressedAt.reset();
    detect = true;
}

Flick::DirDigit Flick::DirectionOf(Vec2 drag) {
    constexpr float pi = 3.1415927f;
    // The angle runs clockwise from up, and the extra half sector centres each direction. A drag
    // of (10, 10) gives 45 + 22.5 degrees, which is 1.5 sectors, so 1, RightUp.
    float angle = std::atan2(drag.x, drag.y) + pi / 8;
    if (angle < 0) angle = angle + pi + pi;
    // Rounding can carry an angle just short of the full turn up to it.
    return static_cast<DirDigit>(std::min(static_cast<int>(angle / (pi / 4)), 7));
}

void Flick::Update() {
    if (!detect) return;
    if (Input::WasPressed() && !pressedAt) pressedAt = Input::Pointer();
    if (!Input::WasReleased() || !pressedAt) return;

    const Vec2 drag = Input::Pointer() - *pressedAt;
    // A drag of (4, 2) has squared length 20 and counts; (4, 1) has 17 and is dropped as a tap.
    if (glm::dot(drag, drag) < validLength) return StartDetect();
    isInput = true;
    detect = false;
    directionDigit = DirectionOf(drag);
}

}  // namespace Ombrisel2
