/*
 * Drives a gauge that trails its true value: the number counts, the bar slides, and a paler bar
 * falls later. Initialize sets the starting state. After that Follow has to run once a frame,
 * since its steps are fixed amounts per call; just the paler bar's hold is measured in seconds.
 */
#include "battle/view/BattleParamBar.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/layout/Binder.h"

namespace Ombrisel2 {
namespace {

constexpr float delaySpeed = 0.05f;
constexpr float rateTimeDefault = 1;
/// How far the paler bar, and the bar itself, move in a frame.
constexpr float rateRateSpeed = 0.01f;
constexpr float rateDefSpeed = 0.03f;
constexpr int largestShown = 999;

float ShareOf(int value, int max) {
    return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0;
}

std::string ToText(int value) {
    return value > largestShown ? "???" : std::to_string(value);
}

}  // namespace

int CountingNumber::Follow(int value) {
    const auto goal = static_cast<float>(value);
    // The step is set when the goal changes, as a twentieth of the distance from the number now
    // shown: from 100 to 40 it is -3 a call.
    if (std::exchange(target, value) != value) rate = (goal - shown) * delaySpeed;
    shown = rate < 0 ? std::max(shown + rate, goal) : std::min(shown + rate, goal);
    return static_cast<int>(shown);
}

void CountingNumber::Jump(int value) {
    target = value;
    shown = static_cast<float>(value);
    rate = 0;
}

void BattleParamBar::Initialize(int value, int max) {
    shownValue.Jump(value);
    valueLabel->SetText(ToText(value));
    // Stored so that a first Follow with the same numbers sees no change and starts no hold.
    share = ShareOf(value, max);
    slider->SetValue(share);
    delaySlider->SetValue(share);
}

void BattleParamBar::Follow(int value, int max) {
    valueLabel->SetText(ToText(shownValue.Follow(value)));
    maxLabel->SetText(ToText(shownMax.Follow(max)));

    if (share != ShareOf(value, max)) rateTime = rateTimeDefault;
    share = ShareOf(value, max);
    rateTime = std::max(rateTime - Time::Delta(), 0.0f);
    // The max stops the paler bar at the share, and after a gain lifts it there in one step once
    // the hold is over.
    if (rateTime == 0) delaySlider->SetValue(std::max(delaySlider->Value() - rateRateSpeed, share));
    slider->SetValue(std::clamp(share, slider->Value() - rateDefSpeed, slider->Value() + rateDefSpeed));
}

void BattleParamBar::SetEstimation(std::string value, std::string lifeFall) {
    estimationLabel->SetText(std::move(value));
    lifeFallLabel->SetText(std::move(lifeFall));
}

void BattleParamBar::Bind(Binder& binder) {
    BIND_FIELDS(binder, slider, delaySlider, valueLabel, maxLabel, estimationLabel, lifeFallLabel);
}

}  // namespace Ombrisel2
