#pragma once

#include <optional>

#include "data/master/QuestMaster.h"
#include "data/master/SugorokuPanelMaster.h"

namespace Ombrisel2 {

/// Something that the player has been given.
struct Reward {
    RewardType type = RewardType::None;
    /// Of the figure, piece or item; for gold, the amount.
    int id = 0;
    /// For a piece that could not be enhanced any further.
    bool isAlreadyMax = false;

    bool operator==(const Reward&) const = default;
};

/// What a quest gives at the level of the saved run. Each writes the live save, and gives nothing back when
/// nothing was due.
namespace QuestRewards {

/// The prize of a chest, a buried treasure or an item panel.
std::optional<Reward> GivePrize(const QuestMaster& quest, const SugorokuPanelMaster& panel, int prize);
/// For a clear that has been counted: the quest's reward the first time, and a ticket after that.
std::optional<Reward> GiveGoalReward(const QuestMaster& quest);
/// Once, for opening every chest. Needs both files of the quest's board loaded.
std::optional<Reward> GiveCompletionReward(const QuestMaster& quest);

}  // namespace QuestRewards
}  // namespace Ombrisel2
