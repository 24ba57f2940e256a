#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "data/save/AchievementData.h"
#include "data/save/BattleData.h"
#include "data/save/ChapterData.h"
#include "data/save/CharacterData.h"
#include "data/save/CutSceneFlagData.h"
#include "data/save/EquipData.h"
#include "data/save/ItemData.h"
#include "data/save/OptionData.h"
#include "data/save/PlayerData.h"
#include "data/save/QuestData.h"
#include "data/save/QuestInfo.h"
#include "data/save/SugorokuData.h"
#include "data/save/TutorialData.h"
#include "data/save/UnlockFigureData.h"

namespace Ombrisel2 {

class Cloud;

/// The whole persistent state; `LiveSave()` is the one being played, and the static functions work on it.
/// Records are values. A pointer to one stays good while others are added, until the save is replaced.
struct SaveData {
    PlayerData playerData;
    SugorokuData sugorokuData;
    UnlockFigureData unlockFigureData;
    CharacterDataList characterDataList;
    ItemDataList itemDataList;
    EquipDataList equipDataList;
    QuestDataList questDataList;
    QuestInfoList questInfoList;
    ChapterDataList chapterDataList;
    BattleData battleData;
    OptionData optionData;
    AchievementData achievementData;
    CutSceneFlagData cutSceneFlagData;
    TutorialData turorialData;
    /// Guards the totals and the items against editing.
    std::string hash = GetHash();

    /// The copy that is written while saving is locked. Its items and equipment carry no new marks.
    SaveData Clone() const;

    std::string GetHash() const;
    bool IsValid() const { return hash == GetHash(); }
    void UpdateHash() { hash = GetHash(); }

    static std::filesystem::path filePath();
    static bool IsFileExists();
    /// Writes the file, in the scenes "Menu" and "Battle" or when forced, and never after a fatal data error.
    /// True when it was written; otherwise the old file stays.
    static bool Save(bool forceSave = false);
    /// Whether the last save of this run that came to writing, being neither refused by its scene nor after a
    /// fatal data error, failed; the file is then behind the game. Each failure is told on standard error.
    static bool LastWriteFailed();
    /// Replaces the live save by the file's. False when there is none or its hash fails; also when it is
    /// unreadable, which starts the fatal data-error routine. A file whose hash fails is left in place, for
    /// the new game to replace, and first copied beside it, byte for byte, with a line on standard error
    /// that names both; if the copy cannot be made, the fatal data-error routine keeps the file from the new
    /// game.
    static bool Load();
    /// Loads, and opens the scene in which the game resumes.
    static void LoadFlow();

    /// While it is locked, `Save` writes the state from the moment of locking, so that an action of several
    /// steps is never saved half done. Locking again changes nothing.
    static bool lockSave();
    static void SetLockSave(bool lock);

    /// Uploads the file as it was last written, and keeps the new code. `result` gets the code for display.
    static void QmSaveCloud(Cloud& cloud, std::function<void(bool ok, const std::string& code)> result);
    /// Replaces the file by a download that passes every check; the caller then runs `Load`.
    static void QmLoadCloud(Cloud& cloud, std::string code, std::function<void(bool ok)> result);
    /// The letters and digits of a transfer code in their full-width forms.
    static std::string ConvHalf(std::string_view code);

private:
    static void KeepUnverified(std::string_view bytes);
};

}  // namespace Ombrisel2
