#pragma once

#include "data/global/Define.h"
#include "data/master/IParameter.h"
#include "data/master/RewardType.h"

namespace Ombrisel2 {

/// One quest: its board, its enemies' ranks by quest level, its treasures, rewards and cut scenes.
struct QuestMaster : IParameter {
    static constexpr char tableName[] = "questmaster";

    using RewardType = Ombrisel2::RewardType;
    enum class QuestType { Main, Figure, Bonus, Colloseum };
    enum class TreasureType { Item, Equip1, Equip2, Equip3, Equip4, Equip5, Equip6, RareItem, CompleteEquip };
    /// The way in which the board runs.
    enum class Direction { Up, Down, Left, Right };
    /// For how long the goal's battle is against the boss; any other value is never.
    enum class BossCondition { UntilQuestCleared, UntilLevelCleared };

    int devName = 0;
    int gameName = 0;
    std::string iconName;
    Direction direction = Direction::Up;
    int cutSceneOp = 0;
    int cutSceneEd = 0;
    /// The quest to clear first, or 0.
    int unlockQuestId = 0;
    /// The party until the quest is cleared, unless the first is 0.
    std::array<int, Define::maxPartyCharacter> fixMember{};
    int sugorokuMapId = 0;
    int crown = 0;
    RewardType rewardType = RewardType::None;
    int rewardId = 0;
    BossCondition bossCondition = BossCondition::UntilQuestCleared;
    /// By quest level - 1.
    std::array<int, 14> enemyRank{};
    QuestType questType = QuestType::Main;
    int boss = 0;
    int rareItem = 0;
    std::array<int, 6> equip{};
    std::array<int, Define::treasureRate.size()> item{};
    /// For opening every chest of a level.
    RewardType completeRewardType = RewardType::None;
    int completeReward = 0;
    std::array<int, 3> trendElement{};
    std::array<int, 3> trendWeapon{};
    std::array<int, 3> trendArmor{};

    bool Set(CellReader& cells);

    std::string GetName() const;
    bool IsUnlock() const;
    /// The crowns that it can give by now: one for each open level.
    int QuestCrownCount() const;
    /// The crowns won in it.
    int GetCrownCount() const;

    /// A reward that is a ticket becomes the ticket of that level.
    int GetRewardId(int questLevel) const;
    int GetCompleteRewardId(int questLevel) const;
    static bool IsEquipTreasure(TreasureType type) {
        return type >= TreasureType::Equip1 && type <= TreasureType::Equip6;
    }
    /// The item or piece in a chest, for a roll in [0, 100).
    int GetTreature(TreasureType type, int roll) const;

    /// Null when no board run is in progress.
    static const QuestMaster* GetCurrentQuestMaster();
    /// Whether the board of the run is shown mirrored.
    static bool IsCurrentQuestFlip();
};

}  // namespace Ombrisel2
