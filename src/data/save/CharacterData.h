#pragma once

#include <deque>
#include <optional>

#include "data/master/CharacterMaster.h"
#include "data/master/EnemyMaster.h"
#include "data/save/TroopData.h"

namespace Ombrisel2 {

/// What a character gained over one or several rank-ups together.
struct RankUpResult {
    int characterId = 0;
    /// The new rank.
    int rank = 0;
    int addedHp = 0;
    int addedMp = 0;
    int addedCost = 0;
};

/// A character's growth, hit points and five troops.
struct CharacterData {
    /// As a troop index: the one in `currentTroopIndex`.
    static constexpr int currentTroop = -1;

    int characterId = 0;
    /// At most the total of troop 0, whichever troop is current.
    int hp = 0;
    /// Added to every troop's total; only enemies use it.
    int maxHp = 0;
    int mp = 0;
    int maxMp = 0;
    int bonusHp = 0;
    int bonusMp = 0;
    int rank = 0;
    /// What items have added to the chapter's rank cap.
    int addRank = 0;
    /// The most that a troop may cost.
    int cost = 0;
    /// Toward the next rank.
    int exp = 0;
    bool isNew = false;
    int currentTroopIndex = 0;
    TroopData troopData;
    TroopData troopData2;
    TroopData troopData3;
    TroopData troopData4;
    TroopData troopData5;

    CharacterData() = default;
    /// A new character at its default rank, with default troops and full hit points.
    explicit CharacterData(int characterId);

    /// Goes back to the default rank and rolls its growth; the bonuses add to those it has.
    void Initialize();
    /// Gives the later troops that are empty the default troop, and every nameless one a name.
    void InitTroop();

    const CharacterMaster* GetCharacterMaster() const;
    /// Whether this is the character who sees hidden paths.
    bool IsPhilo() const;

    /// Null for an index that is no troop's.
    TroopData* GetTroop(int index = currentTroop);
    const TroopData* GetTroop(int index = currentTroop) const;
    /// An index outside 0 to 4 is ignored.
    void SetTroop(int index, TroopData troop);
    std::vector<ElementCount> SortAttributeCount(int index = 0) const;

    int TotalHP(int troopIndex = currentTroop) const;
    int TotalMP(int troopIndex = currentTroop) const;
    /// The magic points with which a battle starts.
    int DefaultMP(int troopIndex = currentTroop) const;
    float HPRate(int troopIndex = currentTroop) const;
    void SetHP(int newHp);
    void AddHP(int amount);
    bool IsMaxHP(int troopIndex = currentTroop) const { return hp == TotalHP(troopIndex); }
    bool IsDead() const { return hp <= 0; }

    /// Both give the gains when a rank was won. Experience is lost once no further rank is possible.
    std::optional<RankUpResult> AddExp(int amount);
    std::optional<RankUpResult> RankUp();
    bool CanRankUp() const;
    int MaxRank() const;
    /// The growth of one rank. Away from a board it also heals.
    void AddRankUpParam();
    /// What is still missing; 0 when no further rank is possible.
    int GetNextRankExp() const;
    float GetNextRankExpRate() const;

private:
    void RollGrowth();
    void RollDefaultRanks();
};

/// The enemy of a board battle, as it is saved. Only its first troop is filled.
struct EnemyCharacterData : CharacterData {
    int enemyMasterId = 0;

    const EnemyMaster* enemyMaster() const;
};

/// The characters who have joined, the newest first.
struct CharacterDataList {
    std::deque<CharacterData> characterData;

    /// Does nothing for a character who has joined already.
    void Insert(int characterId);
    CharacterData* GetCharacterData(int characterId);
    const CharacterData* GetCharacterData(int characterId) const;
    /// The figure's entry in the first character's troop 0 that has one, or null.
    TroopFigureData* GetTroopFigureData(int figureId);

    /// Makes troop 0 current for everyone, and heals them.
    void RecoveryAll(bool ignoreDead = false);
    void ResetTroopIndex();
};

}  // namespace Ombrisel2
