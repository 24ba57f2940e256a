#pragma once

#include <cassert>
#include <chrono>
#include <functional>
#include <optional>

#include "data/global/GlobalSetting.h"
#include "data/master/MasterTables.h"
#include "data/master/TextMaster.h"
#include "data/save/SaveData.h"

namespace Ombrisel2 {

/// All the data of one run: settings, tables, texts and save. `Global` holds it in the game; on its own it
/// needs no engine. The first one made is the current one until it ends.
class GlobalData : public MasterTables {
public:
    GlobalData() {
        if (!current) current = this;
    }
    GlobalData(const GlobalData&) = delete;
    GlobalData& operator=(const GlobalData&) = delete;
    ~GlobalData() {
        if (current == this) current = nullptr;
    }

    static bool Exists() { return current != nullptr; }
    /// Whether the tables, the texts and an empty save are ready.
    static bool IsDoneLoad() { return current && current->isDoneLoad; }
    static GlobalData& Get() {
        assert(current);
        return *current;
    }

    /// Replaces the save by that of a new game.
    void InitializeDefault();
    /// Takes or drops the snapshot; `SaveData::SetLockSave` is the way in.
    void CloneSaveData(bool clone);
    std::chrono::sys_seconds Now() const { return std::chrono::floor<std::chrono::seconds>(clock()); }

    bool isDoneLoad = false;
    GlobalSetting globalSetting;
    TextMaster textMaster;
    /// It has no hash yet, since the key comes with the settings.
    SaveData saveData{.hash = {}};
    /// What is written in its place while saving is locked.
    std::optional<SaveData> tmpSaveData;
    /// Set by the fatal data-error routine: nothing is saved any more.
    bool NoSaveQuit = false;
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;

private:
    static inline GlobalData* current = nullptr;
};

/// The save being played.
inline SaveData& LiveSave() {
    return GlobalData::Get().saveData;
}

inline const MasterTables& Masters() {
    return GlobalData::Get();
}

inline GlobalSetting& Settings() {
    return GlobalData::Get().globalSetting;
}

}  // namespace Ombrisel2
