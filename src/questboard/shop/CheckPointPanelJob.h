#pragma once

#include "questboard/shop/OfferPanel.h"

namespace Ombrisel2 {

/// The saved steps of a checkpoint, but for those of its guard's battle.
namespace CheckPointStep {
inline constexpr int Arrive = 0;
inline constexpr int Offer = 1;
inline constexpr int Heal = 2;
inline constexpr int Done = 3;
}  // namespace CheckPointStep

/// Offers to heal the party for gold, and leaves the answer in the saved step.
class CheckPointPanelJob : public SingleInstance<CheckPointPanelJob, OfferPanel> {
public:
    /// The price of healing the living members of the party fully.
    static int CalcRecoverGold();

    Routine Start() override;

private:
    void OnYes() override;
    void Conclude(bool yes) override;

    int gold = 0;
};

}  // namespace Ombrisel2
