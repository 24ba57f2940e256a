#pragma once

#include <filesystem>

#include "pilot/Modes.h"

namespace Ombrisel2 {

struct CampaignOptions {
    /// The quest whose clear ends it; 0 for every quest.
    int until = 0;
    /// The mean number of frames between cold restarts; 0 for none.
    int restartEvery = 0;
    /// Where to put a picture of each screen, the first time that a chapter shows it.
    std::filesystem::path shots;
    int64_t seed = 1;
    /// Leaves every troop as it joined: no building and no equipping.
    bool lazy = false;
    /// It gives up after so many runs in a row that clear no new quest, and reports where it stuck.
    int giveUpAfter = 60;
    /// It also gives up after so many frames; 0 for never, or for a lazy player's default.
    int64_t mostFrames = 0;
};

/// Plays the adventure from the title as a player would, and then quits. Getting stuck is an error unless it
/// plays lazily.
Json PlayCampaign(Pilot& pilot, const CampaignOptions& options);

}  // namespace Ombrisel2
