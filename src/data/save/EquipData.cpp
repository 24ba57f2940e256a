/*
 * Keeps the owned equipment, one entry per id, and answers for a piece by asking its master with
 * the current level. A first copy enters at the default level with a ceiling of 1; a later copy
 * raises both through AddEquip and AddEnhance. New pieces and successful enhancements also advance
 * an achievement in the save.
 */
#include "data/save/EquipData.h"

#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

const EquipMaster& MasterOf(const EquipData& piece) {
    return Masters().equipMaster.Get(piece.EquipId());
}

void CountTowardAchievement() {
    LiveSave().achievementData.AddValue(AchievementMaster::GoalType::UnlockEnhanceEquip, 1);
}

}  // namespace

const EquipMaster* EquipData::GetEquipMaster() const {
    return Masters().equipMaster.Find(EquipId());
}

int EquipData::GetHendouValue(EquipMaster::HendouType type) const {
    return MasterOf(*this).GetHendouValue(type, Enhance());
}

std::string EquipData::GetHendouString() const {
    return MasterOf(*this).GetHendouString(Enhance());
}

std::string EquipData::GetTokkouString() const {
    return MasterOf(*this).GetTokkouString(Enhance());
}

std::optional<float> EquipData::GetEnhanceRate(int index) const {
    const EquipMaster::EnhanceGoal& goal = MasterOf(*this).enhanceAchive.at(index);
    // An ID of 0 means no goal. A goal value of 0 counts as reached, which avoids dividing by
    // zero; progress of 3 toward 4 gives 0.75.
    if (goal.ID == 0) return std::nullopt;
    // A master has one more goal than a piece has counters.
    const int progress = index < std::ssize(enhanceParam) ? enhanceParam[index] : 0;
    return goal.value == 0 ? 1 : static_cast<float>(progress) / static_cast<float>(goal.value);
}

EquipData* EquipDataList::GetEquip(int equipId) {
    return FindBy(equipDataList, &EquipData::EquipId, equipId);
}

bool EquipDataList::HaveEquip(int equipId) const {
    return FindBy(equipDataList, &EquipData::EquipId, equipId) != nullptr;
}

bool EquipDataList::AddEquip(int equipId) {
    if (EquipData* owned = GetEquip(equipId)) {
        owned->isNew = false;
        // A second copy takes the ceiling from 1 to 2 and the level up by one; both stop at
        // maxEquipEnhance.
        owned->SetMaxEnhance(owned->MaxEnhance() + 1);
        return AddEnhance(equipId, 1);
    }
    equipDataList.emplace_front(equipId, true).SetMaxEnhance(1);
    CountTowardAchievement();
    return false;
}

bool EquipDataList::AddEnhance(int equipId, int levels) {
    EquipData* piece = GetEquip(equipId);
    // A missing piece gives false, just as a successful enhancement does, so the result alone
    // can't tell them apart.
    if (!piece) return false;
    // Returning before the count keeps a full piece from advancing the achievement.
    if (piece->Enhance() == Define::maxEquipEnhance) return true;
    piece->SetEnhance(SaturatingAdd(piece->Enhance(), levels));
    // One call counts once, however many levels it adds.
    CountTowardAchievement();
    return false;
}

bool EquipDataList::HasEquipCategory(int category, int rarity) const {
    return std::ranges::any_of(equipDataList, [&](const EquipData& piece) {
        return MasterOf(piece).categoryID == category && MasterOf(piece).rarity <= rarity;
    });
}

int EquipDataList::GetEquipCategoryCount(int category) const {
    // Entries are unique per id, so further copies of a piece don't raise the count.
    return static_cast<int>(std::ranges::count_if(
        equipDataList, [&](const EquipData& piece) { return MasterOf(piece).categoryID == category; }));
}

}  // namespace Ombrisel2
