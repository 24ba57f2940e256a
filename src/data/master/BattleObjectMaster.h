#pragma once

#include "data/master/FigureElement.h"
#include "data/master/IParameter.h"

namespace Ombrisel2 {

/// A gimmick that sits on a cell of the battle board.
struct BattleObjectMaster : IParameter {
    static constexpr char tableName[] = "battleobjectmaster";

    /// When it acts.
    enum class PanelCondition { Put, Interpose, PutEveryTurn, AutoEveryTurn, HP0, KillTurn0 };
    /// What it does.
    enum class PanelEffectTypes {
        None,
        Param,
        AttackMachine,
        Stone,
        NeutralSoldier,
        ElementHP,
        ElementMP,
        ElementStealGold,
        Element,
        Toride,
        TurnLimit0,
        HP0,
        Ex,
        Gold,
        Crystal,
    };
    enum class SortType { None, Front, Normal, Back };

    /// Scales the object's amounts to `value` percent for a group of figures. `ID` is an element (1 to 9), a
    /// figure type + 9, a figure kind + 29, or an equipment category + 39; 0 matches nothing.
    struct ElementEffect {
        int ID = 0;
        int value = 0;
    };

    int nameId = 0;
    std::string spriteName;
    std::string prefabName;
    PanelCondition effect = PanelCondition::Put;
    PanelEffectTypes effectType = PanelEffectTypes::None;
    /// An element, or for `Param`: 1 healing, 2 magic points, otherwise the modifier that it changes.
    int effectCategory = 0;
    /// Who receives the amounts: 0 the enemy, 2 the player, otherwise the side of the figure concerned.
    int effectLogic = 0;
    /// The amount at level 1, and what each further level adds.
    int arg = 0;
    float value = 0;
    /// The same for the second amount, such as a price.
    int arg2 = 0;
    float value2 = 0;
    SortType sort = SortType::None;
    int disp = 0;
    int move = 0;
    /// Above 0, its life in turns. Below 0, the turn at which it appears, negated.
    int destroyTurn = 0;
    int hp = 0;
    FigureElement elementDestroy = FigureElement::None;
    std::string destroyEffectPrefab;
    std::array<ElementEffect, 5> elementEffect{};
    int predictionTextId = 0;
    int descriptionTextId = 0;

    bool Set(CellReader& cells);

    /// The two amounts at a level.
    int Amount(int level) const;
    int Amount2(int level) const;
    /// Whether it is something to enclose, and not to stand on.
    bool IsInterpose() const;

    std::string GetName(int level = 0) const;
    std::string GetPrediction() const;
    std::string GetDescription(int level) const;
};

}  // namespace Ombrisel2
