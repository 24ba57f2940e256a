#pragma once

#include "core/util/EnumArray.h"
#include "data/master/IParameter.h"

namespace Ombrisel2 {

/// One kind of item. The menus carry out its effect.
struct ItemMaster : IParameter {
    static constexpr char tableName[] = "itemmaster";

    enum class EffectType {
        None = 0,
        HP = 1,
        Gold = 2,
        Crystal = 3,
        Revival = 4,
        Exp = 5,
        Rank = 6,
        MaxHP = 8,
        MaxMP = 9,
        MaxCost = 10,
        GetTreasure = 14,
    };
    /// Any other value binds the item to one character: see `FixedTargetCharacterId`.
    enum class TargetType { None = 0, Character = 1, All = 8 };
    enum class UseTimingType { None = 0, Normal = 1, Sugoroku = 2 };

    int nameID = 0;
    std::string iconSprite;
    /// The crystal shop offers it from this chapter on; never when 0.
    int shopReleaseChapter = 0;
    int gold = 0;
    int crystal = 0;
    int category = 0;
    /// `UseTimingType` bits.
    int useTiming = 0;
    int description = 0;
    int sortOrder = 0;
    EffectType effect = EffectType::None;
    int effectParam = 0;
    TargetType target = TargetType::None;
    int textBefore = 0;
    int textAfter = 0;
    std::string SE;
    /// The effect on characters 1 to 6, in percent.
    std::array<int, 6> effectMulData{};

    bool Set(CellReader& cells);

    float GetEffectMul(int characterId) const;
    /// What `count` items give that character, in single precision: its share × (count × amount).
    float GetEffectParam(int characterId, int count) const;
    bool IsFixedTargetCharacter() const;
    int FixedTargetCharacterId() const { return ToInt(target) - 1; }
    /// Whether the whole stock may be used at once.
    bool CanUseAll() const;

    std::string GetNameText() const;
    std::string GetDescriptionText() const;
    std::string GetBeforeText(int useCount, int characterId) const;
    std::string GetAfterText(int useCount, int characterId) const;
    /// The arguments of those three texts: the amount, and the target.
    std::array<std::string, 2> GetTextArg(int useCount, int characterId) const;
    void PlaySE() const;
};

}  // namespace Ombrisel2
