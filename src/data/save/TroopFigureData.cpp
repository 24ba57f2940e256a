/*
 * Works out the numbers of one figure's units from the figure's table entry, the unit counts by
 * level and the piece they carry. The getters for one unit add the piece's modifier to the
 * figure's own number through `GetFigureHendouParam`, and the totals multiply these by the units
 * of each level through `SumOverUnits`. Nothing is cached, so a change to the tables' entry, the
 * counts or the player's piece shows at the next call.
 */
#include "data/save/TroopFigureData.h"

#include "core/util/ExMethod.h"
#include "core/util/Saturate.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {
namespace {

using HendouType = EquipMaster::HendouType;
using Param = FigureMaster::Param;

// Gives a reference, so its callers have no null to test; `GetFigureMaster` is the lookup that can
// find nothing.
const FigureMaster& MasterOf(const TroopFigureData& entry) {
    return Masters().figureMaster.Get(entry.figureId);
}

template <class ValueAtLevel>
int SumOverUnits(const TroopFigureData& entry, ValueAtLevel value) {
    int sum = 0;
    for (int level = 1; level <= Define::maxFigureLevel; ++level) {
        // The 64-bit count makes the product 64-bit too, so it cannot overflow an int before it is
        // added. Levels without units are skipped, and `value` is not called for them. With 3
        // units worth 40 and 2 worth 55 the sum goes 0, 120, 230.
        if (const int64_t units = entry.FigureCount(level)) sum = SaturatingAdd(sum, units * value(level));
    }
    return sum;
}

}  // namespace

void TroopFigureData::AddFigureCount(int level, int count) {
    // A negative count takes units away: 2 units less 5 leaves 0. A level outside 1 to the maximum
    // throws from `at`.
    figureCount.at(level - 1) = std::max(SaturatingAdd(FigureCount(level), count), 0);
}

int TroopFigureData::FigureCountAll() const {
    return ExMethod::Sum(figureCount);
}

std::optional<int> TroopFigureData::GetMinLevel() const {
    for (int level = 1; level <= Define::maxFigureLevel; ++level) {
        if (FigureCount(level) > 0) return level;
    }
    return std::nullopt;
}

const FigureMaster* TroopFigureData::GetFigureMaster() const {
    return Masters().figureMaster.Find(figureId);
}

const EquipMaster* TroopFigureData::GetEquipMaster() const {
    return equipId > 0 ? Masters().equipMaster.Find(equipId) : nullptr;
}

EquipData* TroopFigureData::GetEquipData() const {
    return equipId > 0 ? LiveSave().equipDataList.GetEquip(equipId) : nullptr;
}

const SpellMaster* TroopFigureData::GetSpellMaster() const {
    const int id = GetSpellID();
    return id > 0 ? Masters().spellMaster.Find(id) : nullptr;
}

int TroopFigureData::GetSpellID() const {
    const EquipMaster* equip = GetEquipMaster();
    // The spell is read from the piece's table entry, so unlike the modifiers it does not need the
    // player's own copy. A piece without a spell falls back to the figure's first one, which may
    // itself be none.
    return equip && equip->spell > 0 ? equip->spell : MasterOf(*this).magic[0];
}

int TroopFigureData::GetFigureHP(int level) const {
    return GetFigureHendouParam(MasterOf(*this).HP(level), HendouType::HP);
}

int TroopFigureData::GetFigureMP(int level) const {
    return GetFigureHendouParam(MasterOf(*this).MP(level), HendouType::MP);
}

int TroopFigureData::GetFigureDefaultMP() const {
    // The figure has no number of its own here, so the base is 0 and the whole value comes from
    // the piece.
    return GetFigureHendouParam(0, HendouType::DefaultMP);
}

int TroopFigureData::GetFigureHit() const {
    return GetFigureHendouParam(MasterOf(*this).parameter[Param::HitRate], HendouType::HitRate);
}

int TroopFigureData::GetFigureGuard() const {
    return GetFigureHendouParam(MasterOf(*this).parameter[Param::GuardRate], HendouType::GuardRate);
}

int TroopFigureData::GetFigureCritical() const {
    return GetFigureHendouParam(MasterOf(*this).parameter[Param::CriticalRate], HendouType::CriticalRate);
}

int TroopFigureData::GetFigureHendouParam(int base, HendouType type) const {
    const EquipData* piece = GetEquipData();
    return piece ? base + piece->GetHendouValue(type) : base;
}

FigureMaster::Element TroopFigureData::GetElement(int index, int level) const {
    FigureMaster::Element element = MasterOf(*this).GetElement(index, level);
    // An empty slot is returned as it is, so a piece strengthens an element of the figure but does
    // not fill a slot.
    if (element.ID != FigureElement::None)
        element.value = GetFigureHendouParam(element.value, EquipMaster::HendouOf(element.ID));
    return element;
}

FigureMaster::Element TroopFigureData::GetElementFromID(FigureElement element, int level) const {
    const std::optional<int> index = MasterOf(*this).GetElementIdx(element);
    // For an element that the figure lacks, the piece's modifier is left out as well.
    return index ? GetElement(*index, level) : FigureMaster::Element{element, 0};
}

int TroopFigureData::GetCost() const {
    // The cost comes from the figure's table alone; the piece does not change it.
    return SumOverUnits(*this, [this](int level) { return MasterOf(*this).Cost(level); });
}

int TroopFigureData::GetHP() const {
    return SumOverUnits(*this, [this](int level) { return GetFigureHP(level); });
}

int TroopFigureData::GetMP() const {
    return SumOverUnits(*this, [this](int level) { return GetFigureMP(level); });
}

int TroopFigureData::GetDefaultMP() const {
    // Not multiplied by the units: five units whose piece gives 3 yield 3, not 15.
    return FigureCountAll() > 0 ? GetFigureDefaultMP() : 0;
}

ElementCounts TroopFigureData::AttributeCount() const {
    ElementCounts counts{};
    for (const FigureMaster::Element& slot : MasterOf(*this).element) {
        // Units count once for each filled slot, so 4 units of a figure with two elements add 4 to
        // both, and the counts together can exceed the number of units.
        if (slot.ID != FigureElement::None) counts[slot.ID] += FigureCountAll();
    }
    return counts;
}

}  // namespace Ombrisel2
