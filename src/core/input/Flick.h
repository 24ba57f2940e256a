#pragma once

#include "core/screen/GameBehaviour.h"

namespace Ombrisel2 {

/// Recognises one swipe at a time, as one of eight directions.
class Flick : public GameBehaviour<Flick> {
public:
    enum class DirDigit { Up, RightUp, Right, RightDown, Down, LeftDown, Left, LeftUp };
    /// Whoever suspends swipes does so with a bit of their own.
    enum class PauseType {
        Default = 1,
        Sugoroku = 2,
        Menu = 4,
        Tutorial = 8,
        CompassPress = 16,
        EtcPause = 32,
        QuestMapPress = 64,
        CutScene = 128,
    };

    /// A swipe was recognised, and no other will be until `StartDetect`.
    bool isInput = false;
    DirDigit directionDigit = DirDigit::Up;

    /// Sets or clears one bit of the scene's detector, if there is one. Clearing the last arms it.
    static void Pause(bool isPause, PauseType type);
    bool isPause() const { return pauseType != 0; }
    bool IsPausedBy(PauseType type) const { return pauseType & static_cast<int>(type); }
    /// Forgets the last swipe and waits for the next.
    void StartDetect();

    static DirDigit DirectionOf(Vec2 drag);

    void Update() override;

private:
    bool detect = false;
    std::optional<Vec2> pressedAt;
    int pauseType = 0;
};

}  // namespace Ombrisel2
