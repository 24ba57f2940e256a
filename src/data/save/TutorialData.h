#pragma once

#include <vector>

namespace Ombrisel2 {

/// Which tutorials have run.
struct TutorialData {
    enum class TutorialType { Equip, Figure, Max };

    /// By type; it grows on demand.
    std::vector<bool> data;

    /// Whether the tutorial has yet to run.
    bool StartTutorial(TutorialType type) { return !Entry(type); }
    void EndTutorial(TutorialType type) { Entry(type) = true; }

private:
    std::vector<bool>::reference Entry(TutorialType type) {
        const auto index = static_cast<size_t>(type);
        if (data.size() <= index) data.resize(index + 1);
        return data[index];
    }
};

}  // namespace Ombrisel2
