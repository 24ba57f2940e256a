#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Ombrisel2 {

/// A shown number that counts toward the true one, and gets there in twenty frames.
class CountingNumber {
public:
    /// Takes one frame's step, and gives what to show.
    int Follow(int value);
    /// Shows the number itself from now on, with no count.
    void Jump(int value);

private:
    int target = 0;
    float shown = 0;
    float rate = 0;
};

/// Hit points or magic points: a bar, a paler one that lags behind a loss, the numbers, and their previews.
class BattleParamBar : public Component {
public:
    /// Shows the value and the bars at once; the maximum counts up to its number.
    void Initialize(int value, int max);
    /// Takes one frame's step toward these.
    void Follow(int value, int max);
    /// Texts with their colour tags; an empty one shows nothing.
    void SetEstimation(std::string value, std::string lifeFall);
    Vec2 Target() const { return valueLabel->node()->WorldPosition(); }

    void Bind(Binder& binder) override;

private:
    Handle<Slider> slider, delaySlider;
    Handle<Label> valueLabel, maxLabel, estimationLabel, lifeFallLabel;
    CountingNumber shownValue, shownMax;
    float share = 0;
    /// The seconds for which the paler bar still holds.
    float rateTime = 0;
};

}  // namespace Ombrisel2
