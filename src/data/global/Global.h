#pragma once

#include "data/global/GlobalData.h"
#include "engine/scene/Component.h"

namespace Ombrisel2 {

/// The root of the whole run, which outlives every scene. It loads the settings, tables and texts, and saves
/// when the game is paused or quit. A second one destroys itself.
class Global : public Component, public GlobalData {
public:
    /// The status with which the game ends when the last save that it tried, on quitting or before, failed.
    static constexpr int unsavedExitStatus = 1;

    /// Null until the first is made.
    static Global* instance() { return registered; }
    /// Makes the root, unless the run has its data already.
    static void CreateIfMissing();

    void Awake() override;
    Routine Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void LoadMaster();
    Routine LoadWait();

    static inline Global* registered = nullptr;
};

}  // namespace Ombrisel2
