#pragma once

#include "data/master/IParameter.h"

namespace Ombrisel2 {

struct EquipMaster;

/// A spell that a figure can cast.
struct SpellMaster : IParameter {
    static constexpr char tableName[] = "spellmaster";

    enum class ConsumeType { None, MP, HP };
    enum class MagicEffectType {
        Extra,
        MakePanel,
        Param,
        AttrAtk,
        PanelAtk,
        FigureLvAtk,
        FigureTypeAtk,
        EquipCategoryAtk,
        ChangeFigurePlayer,
        ChangeFigure,
    };
    enum class TargetType {
        Panel,
        PanelSpace,
        EnemyFigure,
        MyFigure,
        MyEnemyFigure,
        EnemySlot,
        MySlot,
        MyEnemySlot,
        EnemyStage,
        MyStage,
        MyEnemyStage,
        Face,
        HP,
        MP,
        CreatePanel = 16,
    };
    /// The ids of the spells whose effect is `Extra`.
    enum class ExtraMagicID { DestroyPanel = 11, Exchange = 12, CreatePanel = 14 };
    /// The cells that the computer considers: all, those where placing captures, or those where it does not.
    enum class AIDefineEnum { None, Yuuri, Furi };

    int nameId = 0;
    ConsumeType consumType = ConsumeType::None;
    int mp = 0;
    int mpLvUpRate = 0;
    MagicEffectType magicEffect = MagicEffectType::Extra;
    /// By effect: a battle object, an element, a figure type, an equipment category or a figure.
    std::array<int, 1> magicArg{};
    /// The amount: its base, and what each figure level adds.
    std::array<float, 2> magicArg2{};
    /// The chance in percent at level 1, and what each further level adds.
    std::array<float, 2> successRate{};
    std::string spriteIcon;
    TargetType target = TargetType::Panel;
    std::string prefabName;
    int dispPredictionText = 0;
    int descriptionID = 0;
    int figureLevelDisp = 0;
    AIDefineEnum AIdefine = AIDefineEnum::None;

    bool Set(CellReader& cells);

    int GetUseMP(int figureLevel) const { return mp + mpLvUpRate * (figureLevel - 1); }
    int GetSpellEffectParam(int figureLevel) const;
    /// In percent, unclamped. `equip` may be null; in a battle, `sideModifier` is what the owning side has
    /// gathered for the figure.
    float GetSuccessRate(int figureLevel, const EquipMaster* equip, int enhance, int sideModifier = 0) const;

    std::string GetName(int level = 0) const;
    std::string GetDescriptionText(int figureLevel) const;
    std::string GetConsumeTypeText() const;
};

}  // namespace Ombrisel2
