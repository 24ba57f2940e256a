#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <span>
#include <vector>

#include "data/master/QuestMapMaster.h"
#include "data/master/RewardType.h"

namespace Ombrisel2 {

/// What has happened on one board cell.
struct QuestPanelInfo {
    enum class PanelInfoBit {
        openInvisible,
        getTreasure,
        playStop,
        playAfterMove,
        openingCutScene,
        endingCutScene,
        checkPoint,
        enemyKill,
        cutSceneInitial,
        cutSceneWin,
        cutSceneLose,
        End,
    };

    int x = 0;
    int y = 0;
    /// The `PanelInfoBit` flags.
    int Value = 0;
    int Count = 0;

    void SetBit(PanelInfoBit bit) { Value |= 1 << static_cast<int>(bit); }
    bool IsBit(PanelInfoBit bit) const { return (Value >> static_cast<int>(bit) & 1) != 0; }
};

/// A reward that has been given.
struct QuestGetItem {
    RewardType itemType = RewardType::None;
    int itemId = 0;

    bool operator==(const QuestGetItem&) const = default;
};

/// How often a cut scene has played. Only the first counter is in use, and it wraps.
struct PlayedCutSceneData {
    int cutSceneId = 0;
    std::array<uint8_t, 3> cutScenePlayCount{};
};

/// The progress in one quest at one level.
struct QuestData {
    int questId = 0;
    int questLevel = 0;
    int clearCount = 0;
    bool isNew = false;
    /// The cells that have been visited or changed. An entry moves when another is added.
    std::vector<QuestPanelInfo> panelInfo;
    std::vector<QuestGetItem> getItemList;
    std::vector<PlayedCutSceneData> playedCutSceneDataList;

    /// Null for a cell without an entry.
    QuestPanelInfo* GetPanelInfo(int x, int y);
    const QuestPanelInfo* GetPanelInfo(int x, int y) const;
    QuestPanelInfo& GetOrCreatePanelInfo(int x, int y);
    /// Passes the cell's flags through `change`.
    void SetPanelInfo(int x, int y, const std::function<int(int)>& change);
    void SetBit(int x, int y, QuestPanelInfo::PanelInfoBit bit) { GetOrCreatePanelInfo(x, y).SetBit(bit); }
    bool IsBit(int x, int y, QuestPanelInfo::PanelInfoBit bit) const;

    void SetItem(RewardType itemType, int itemId) { getItemList.push_back({itemType, itemId}); }
    bool IsGetItem(RewardType itemType, int itemId) const;
};

/// The progress at every quest level, and the cells of the run in progress. The static functions work on
/// the live save.
struct QuestDataList {
    /// By quest and then by level.
    std::list<QuestData> questData;
    std::vector<PlayedCutSceneData> playedCutSceneDataList;
    /// What lasts only for the run.
    QuestData tmpQuestData;

    /// Null for a level that was never looked at.
    QuestData* Find(int questId, int questLevel);
    /// Adds a record marked as new, whether or not there is one.
    QuestData& Insert(int questId, int questLevel);
    /// The level's record, made when it is missing.
    QuestData& GetData(int questId, int questLevel);

    /// The kept record of the run's quest and level.
    static QuestData& GetCurrentData();
    static QuestData& GetTmpData();
    static void ResetTmp();

    /// Of the chests on these cell indexes: how many are taken, which are not, and one of those at random.
    static int GetChestCount(int questId, int questLevel, std::span<const int> cells);
    static std::vector<int> GetNotGotChestList(int questId, int questLevel, std::span<const int> cells);
    static std::optional<MapCell> LotteryNotGotChest(int questId, int questLevel, std::span<const int> cells);

    void AddPlayedCutScene(int cutSceneId);
    /// A limit of 0 or less is none.
    bool CanPlayCutScene(int cutSceneId, int limit = 1) const;
    bool IsPlayedCutScene(int cutSceneId) const;
};

}  // namespace Ombrisel2
