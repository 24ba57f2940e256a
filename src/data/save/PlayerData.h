#pragma once

#include <chrono>
#include <cstdint>

#include "data/save/XorValue.h"

namespace Ombrisel2 {

/// The player's totals. The setters also feed the achievements and refresh the hash of the live save.
class PlayerData {
public:
    int UnlockChapter() const { return unlockChapter.Value(); }
    /// Stays within the chapter table, and marks the chapters that it opens as new.
    void SetUnlockChapter(int chapter);
    /// For a save, live or not, whose chapter an update has taken away: opens nothing and counts toward no
    /// goal. The caller refreshes the hash of that save.
    void FallBackToChapter(int chapter) { unlockChapter.SetValue(chapter); }

    /// Gold and crystals stay between 0 and the largest int.
    int Gold() const { return gold.Value(); }
    void SetGold(int64_t amount);
    void AddGold(int amount) { SetGold(int64_t{Gold()} + amount); }

    int Crystal() const { return crystal.Value(); }
    void SetCrystal(int64_t amount);
    void AddCrystal(int amount) { SetCrystal(int64_t{Crystal()} + amount); }

    int Crown() const { return crown.Value(); }
    void SetCrown(int64_t count);
    void AddCrown(int count) { SetCrown(int64_t{Crown()} + count); }

    /// Its share of the save's hash.
    int GetHashCode() const;

    /// When the game was begun.
    std::chrono::sys_seconds startTime{};
    bool playedStartCutScene = false;

private:
    friend struct SaveFields;

    XorValue unlockChapter;
    XorValue gold;
    XorValue crystal;
    XorValue crystalCharge;
    XorValue crown;
};

}  // namespace Ombrisel2
