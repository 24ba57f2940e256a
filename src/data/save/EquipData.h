#pragma once

#include <algorithm>
#include <deque>
#include <optional>

#include "data/global/Define.h"
#include "data/master/EquipMaster.h"
#include "data/save/XorValue.h"

namespace Ombrisel2 {

/// A piece of equipment that the player owns.
class EquipData {
public:
    EquipData() = default;
    EquipData(int id, bool isNew) : isNew(isNew) { equipId.SetValue(id); }

    int EquipId() const { return equipId.Value(); }
    /// Both levels stay between 0 and `Define::maxEquipEnhance`.
    int Enhance() const { return enhance.Value(); }
    void SetEnhance(int level) { enhance.SetValue(std::clamp(level, 0, Define::maxEquipEnhance)); }
    /// How far a blacksmith can take it: one level for each copy found.
    int MaxEnhance() const { return maxEnhance.Value(); }
    void SetMaxEnhance(int level) { maxEnhance.SetValue(std::clamp(level, 0, Define::maxEquipEnhance)); }
    bool isMaxEnhance() const { return Enhance() >= MaxEnhance(); }

    const EquipMaster* GetEquipMaster() const;
    /// The master's answers at the piece's own level.
    int GetHendouValue(EquipMaster::HendouType type) const;
    std::string GetHendouString() const;
    std::string GetTokkouString() const;
    /// The progress toward one of the master's enhancement goals; nothing when it has no such goal.
    std::optional<float> GetEnhanceRate(int index) const;

    std::array<int, Define::maxEquipParamNum> enhanceParam{};
    bool isNew = false;

private:
    friend struct SaveFields;

    XorValue equipId;
    XorValue enhance;
    XorValue maxEnhance;
};

/// The pieces that the player owns, each once, the newest first.
struct EquipDataList {
    std::deque<EquipData> equipDataList;

    EquipData* GetEquip(int equipId);
    bool HaveEquip(int equipId) const;
    /// Takes in a copy of a piece; a further copy enhances it. True when it was fully enhanced already.
    bool AddEquip(int equipId);
    /// True, and no change, when the piece was fully enhanced already.
    bool AddEnhance(int equipId, int levels);

    /// Whether a piece of that category is owned whose rarity is `rarity` at most.
    bool HasEquipCategory(int category, int rarity) const;
    int GetEquipCategoryCount(int category) const;
};

}  // namespace Ombrisel2
