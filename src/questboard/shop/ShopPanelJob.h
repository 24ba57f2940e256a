#pragma once

#include "questboard/shop/OfferPanel.h"

namespace Ombrisel2 {

/// The saved steps of a visit to a shop or a blacksmith.
namespace ShopStep {
inline constexpr int Ask = 0;
inline constexpr int Menu = 1;
inline constexpr int Done = 2;
}  // namespace ShopStep

/// Asks whether to enter a shop, and leaves the answer in the saved step.
class ShopPanelJob : public SingleInstance<ShopPanelJob, OfferPanel> {
public:
    void Initialize(int textId);

private:
    void Conclude(bool yes) override;
};

/// The same for a blacksmith, who turns away a player with nothing to enhance. It shares the shop's instance.
class BlacksmithPanelJob : public ShopPanelJob {
private:
    void OnYes() override;
};

}  // namespace Ombrisel2
