/*
 * Holds how a character grows and how its totals follow from troop and bonuses. Growth rolls feed
 * the bonuses and the cost, the totals combine the bonuses with one troop's figures, and SetHP
 * clamps each change of hit points to troop 0's total. RankUp turns experience into ranks, under a
 * cap that depends on the save's unlocked chapter. The save also tells whether a board is being
 * played, and then growth does not heal.
 */
#include "data/save/CharacterData.h"

#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"
#include "engine/base/Random.h"

namespace Ombrisel2 {
namespace {

constexpr int pathfinderId = 6;
constexpr int firstTroopNameText = 969;
constexpr int laterTroopNameText = 970;

// Maps an index to its troop member. GetTroop indexes it directly, so the order must match the
// troop numbers.
constexpr std::array<TroopData CharacterData::*, Define::maxTroopCount> troopFields{
    &CharacterData::troopData, &CharacterData::troopData2, &CharacterData::troopData3,
    &CharacterData::troopData4, &CharacterData::troopData5};

bool IsTroopIndex(int index) {
    return index >= 0 && index < Define::maxTroopCount;
}

const CharacterMaster& MasterOf(const CharacterData& character) {
    return Masters().characterMaster.Get(character.characterId);
}

const TroopData& TroopOf(const CharacterData& character, int index) {
    const TroopData* troop = character.GetTroop(index);
    // A bad index stops a build with assertions; without them troop 0 answers instead.
    assert(troop);
    return troop ? *troop : character.troopData;
}

/// Only for a character who can rank up.
int ExpForNextRank(const CharacterData& character) {
    return Masters().rankupMaster.Get(character.rank + 1).nextExp;
}

/// A roll equal to the chance wins too, so even a chance of 0 wins once in a hundred.
int RollExtraPoint(int chance) {
    return Random::Range(0, 100) <= chance ? 1 : 0;
}

}  // namespace

CharacterData::CharacterData(int characterId) : characterId(characterId), isNew(true) {
    // The rolls come first because they set the cost passed to GetDefaultTroop, and the hit points
    // last because their total needs troop 0.
    RollDefaultRanks();
    troopData = MasterOf(*this).GetDefaultTroop(cost);
    InitTroop();
    SetHP(TotalHP());
}

void CharacterData::Initialize() {
    RollDefaultRanks();
    if (rank > 0 && !LiveSave().sugorokuData.isPlay) SetHP(TotalHP());
}

void CharacterData::RollDefaultRanks() {
    rank = MasterOf(*this).defaultRank;
    cost = Define::defaultCost;
    for (int i = 0; i < rank; ++i) RollGrowth();
}

void CharacterData::InitTroop() {
    for (int index = 0; index < Define::maxTroopCount; ++index) {
        TroopData& troop = *GetTroop(index);
        if (index > 0 && troop.IsNullFigure()) troop = MasterOf(*this).GetDefaultTroop(cost);
        // Naming comes after the default troop is put in, since that replaces the whole troop,
        // name included.
        if (troop.troopName.empty())
            troop.troopName =
                TextMaster::GetText(index == 0 ? firstTroopNameText : laterTroopNameText, index);
    }
}

const CharacterMaster* CharacterData::GetCharacterMaster() const {
    return Masters().characterMaster.Find(characterId);
}

bool CharacterData::IsPhilo() const {
    return characterId == pathfinderId;
}

TroopData* CharacterData::GetTroop(int index) {
    return const_cast<TroopData*>(std::as_const(*this).GetTroop(index));
}

const TroopData* CharacterData::GetTroop(int index) const {
    // Only the -1 marker is replaced, so a currentTroopIndex out of range still gives null below.
    if (index == currentTroop) index = currentTroopIndex;
    return IsTroopIndex(index) ? &(this->*troopFields[index]) : nullptr;
}

void CharacterData::SetTroop(int index, TroopData troop) {
    if (IsTroopIndex(index)) *GetTroop(index) = std::move(troop);
}

std::vector<ElementCount> CharacterData::SortAttributeCount(int index) const {
    return TroopOf(*this, index).SortAttributeCount();
}

int CharacterData::TotalHP(int troopIndex) const {
    // maxHp and bonusHp are summed in 64 bits so that they can't overflow, and the floor of 1
    // keeps HPRate from dividing by zero.
    return std::max(SaturatingAdd(TroopOf(*this, troopIndex).TotalHP(), int64_t{maxHp} + bonusHp), 1);
}

int CharacterData::TotalMP(int troopIndex) const {
    return TroopOf(*this, troopIndex).TotalMP(SaturatingAdd(bonusMp, maxMp));
}

int CharacterData::DefaultMP(int troopIndex) const {
    return std::min(TroopOf(*this, troopIndex).TotalDefaultMP(), TotalMP(troopIndex));
}

float CharacterData::HPRate(int troopIndex) const {
    // hp is capped by troop 0, so the rate can pass 1 for a troop with a lower total: 100 of 80
    // gives 1.25.
    return static_cast<float>(hp) / static_cast<float>(TotalHP(troopIndex));
}

void CharacterData::SetHP(int newHp) {
    hp = std::clamp(newHp, 0, TotalHP(0));
}

void CharacterData::AddHP(int amount) {
    SetHP(SaturatingAdd(hp, amount));
}

std::optional<RankUpResult> CharacterData::AddExp(int amount) {
    exp = SaturatingAdd(exp, amount);
    return RankUp();
}

std::optional<RankUpResult> CharacterData::RankUp() {
    const int oldRank = rank;
    const int oldHp = bonusHp;
    const int oldMp = bonusMp;
    const int oldCost = cost;
    // CanRankUp must come first, since it establishes that the next rank's row exists. With 300
    // experience and ranks that need 100 and 150, two are won and 50 remains if the third needs
    // more.
    while (CanRankUp() && exp >= ExpForNextRank(*this)) {
        exp -= ExpForNextRank(*this);
        ++rank;
        AddRankUpParam();
    }
    if (!CanRankUp()) exp = 0;

    if (rank == oldRank) return std::nullopt;
    return RankUpResult{characterId, rank, bonusHp - oldHp, bonusMp - oldMp, cost - oldCost};
}

bool CharacterData::CanRankUp() const {
    // The table must have a next rank, and the chapter's cap, raised by addRank, must not be
    // reached yet.
    return Masters().rankupMaster.Find(SaturatingAdd(rank, 1)) && rank < MaxRank();
}

int CharacterData::MaxRank() const {
    return SaturatingAdd(Masters().chapterMaster.Get(LiveSave().playerData.UnlockChapter()).maxRank, addRank);
}

void CharacterData::AddRankUpParam() {
    RollGrowth();
    if (!LiveSave().sugorokuData.isPlay) SetHP(TotalHP());
}

void CharacterData::RollGrowth() {
    using enum CharacterMaster::GrowParam;
    const auto& chances = MasterOf(*this).charaParam;
    // Each rank gives 1 or 2 hit points, 1 or 2 magic points, and costPerRank or one more of cost.
    bonusHp = SaturatingAdd(bonusHp, 1 + RollExtraPoint(chances[BonusHpUp]));
    bonusMp = SaturatingAdd(bonusMp, 1 + RollExtraPoint(chances[BonusMpUp]));
    cost = SaturatingAdd(cost, CharacterMaster::costPerRank + RollExtraPoint(chances[CostUp]));
}

int CharacterData::GetNextRankExp() const {
    return CanRankUp() ? Saturate(int64_t{ExpForNextRank(*this)} - exp) : 0;
}

float CharacterData::GetNextRankExpRate() const {
    // With no further rank to win the rate reads as full; a requirement of 0 does too, which
    // avoids dividing by zero.
    if (!CanRankUp() || ExpForNextRank(*this) <= 0) return 1;
    return static_cast<float>(exp) / static_cast<float>(ExpForNextRank(*this));
}

const EnemyMaster* EnemyCharacterData::enemyMaster() const {
    return Masters().enemyMaster.Find(enemyMasterId);
}

// For a default rank of 3, the constructor and Initialize each roll three growths, so bonusHp ends
// between 6 and 12, while cost, reset before the second round, keeps only three.
void CharacterDataList::Insert(int characterId) {
    if (GetCharacterData(characterId)) return;
    // A newcomer's bonuses are rolled twice over, which the campaign's balance counts on.
    characterData.emplace_front(characterId).Initialize();
}

CharacterData* CharacterDataList::GetCharacterData(int characterId) {
    return FindBy(characterData, &CharacterData::characterId, characterId);
}

const CharacterData* CharacterDataList::GetCharacterData(int characterId) const {
    return FindBy(characterData, &CharacterData::characterId, characterId);
}

TroopFigureData* CharacterDataList::GetTroopFigureData(int figureId) {
    for (CharacterData& character : characterData) {
        if (auto* entry = FindBy(character.troopData.troopData, &TroopFigureData::figureId, figureId))
            return entry;
    }
    return nullptr;
}

void CharacterDataList::RecoveryAll(bool ignoreDead) {
    LiveSave().battleData.troopIndex = 0;
    // The index is reset before healing so that TotalHP measures troop 0, the same troop to which
    // SetHP clamps.
    ResetTroopIndex();
    for (CharacterData& character : characterData) {
        if (!ignoreDead || !character.IsDead()) character.SetHP(character.TotalHP());
    }
}

void CharacterDataList::ResetTroopIndex() {
    for (CharacterData& character : characterData) character.currentTroopIndex = 0;
}

}  // namespace Ombrisel2
