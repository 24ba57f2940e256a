#pragma once

#include "data/master/FigureElement.h"
#include "data/master/IParameter.h"

namespace Ombrisel2 {

class EquipData;
struct SpellMaster;

/// One piece of equipment: its stat modifiers ("hendou") and its bonus against a kind of figure ("syuzoku")
/// or for a battle object.
struct EquipMaster : IParameter {
    static constexpr char tableName[] = "equipmaster";
    static constexpr int MaxCategoryID = 19;

    /// `AtrPAttack` to `AtrMame` follow the nine elements in order.
    enum class HendouType {
        None,
        HP,
        MP,
        SpellSuccessRate,
        AtrPAttack,
        AtrMAttack,
        AtrHAttack,
        AtrDAttack,
        AtrHP,
        AtrMP,
        AtrSteal,
        AtrSeime,
        AtrMame,
        HitRate,
        GuardRate,
        Restriction,
        DefaultMP,
        CriticalRate,
        HaveGold,
        Max,
    };
    /// Where the ranges of `syuzoku` begin.
    enum class SyuzokuTypes { AttributeStart = 1, SyuzokuStart = 10, EtcStart = 31 };

    struct HendouParam {
        HendouType ID = HendouType::None;
        int value = 0;
    };
    struct EnhanceGoal {
        int ID = 0;
        int value = 0;
    };

    int nameID = 0;
    int categoryID = 0;
    std::string iconSprite;
    int rarity = 0;
    int syuzoku = 0;
    int syuzokuBaseParam = 0;
    int syuzokuPowup = 0;
    /// A battle object's id.
    int battlePanel = 0;
    int battlePanelBaseParam = 0;
    int battlePanelPowup = 0;
    int spell = 0;
    int crystal = 0;
    std::array<HendouParam, 5> hendouParam{};
    std::array<EnhanceGoal, 3> enhanceAchive{};
    /// The quest that the catalogue shows it under.
    int unlockQuestId = 0;
    /// Not in the file: no piece is sold for gold.
    int gold = 0;

    bool Set(CellReader& cells);

    /// The modifier that strengthens an element.
    static constexpr HendouType HendouOf(FigureElement element) {
        return static_cast<HendouType>(ToInt(element) + ToInt(HendouType::AtrPAttack) - 1);
    }
    /// The other way round; `None` for a modifier of anything else.
    static FigureElement ElementOf(HendouType type);

    /// 0 when the piece has no such modifier.
    int GetHendouValue(HendouType type) const;
    /// Enhancement never changes a modifier's sign.
    int GetHendouValue(HendouType type, int enhance) const;
    int GetSyuzokuParam(int enhance) const { return syuzokuBaseParam + enhance * syuzokuPowup; }
    int GetBattleObjectParam(int enhance) const { return battlePanelBaseParam + enhance * battlePanelPowup; }
    bool HaveElement(FigureElement element) const;
    /// The attribute mask of the elements that it modifies.
    int GetElementBit() const;

    std::string GetNameText(int enhance = 0) const;
    std::string GetHendouString(int enhance) const;
    std::string GetElementText() const;
    /// Describes its bonus; empty when it has none.
    std::string GetTokkouString(int enhance) const;
    std::string GetRaritySpriteName() const;
    /// What follows a figure's sprite name when it holds the piece; empty for a piece that is worn.
    std::string GetEquipSpriteName() const;

    /// Null when it grants none.
    const SpellMaster* GetSpellMaster() const;
    /// The player's piece; null when it is not owned.
    EquipData* GetEquipData() const;
    static bool IsCategoryNew(int categoryID);
};

}  // namespace Ombrisel2
