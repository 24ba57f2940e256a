#pragma once

#include <optional>
#include <string_view>

#include "data/global/Define.h"
#include "data/master/FigureElement.h"
#include "data/master/IParameter.h"

namespace Ombrisel2 {

struct CharacterMaster;
struct EquipMaster;
struct SpellMaster;

/// One kind of piece for the battle board. Its numbers are those of level 1; each level adds one.
struct FigureMaster : IParameter {
    static constexpr char tableName[] = "figuremaster";

    enum class KindEnum { None, Man, Woman };
    enum class TypeEnum { None, Human };
    enum class Param { HP, MP, Cost, GuardRate, HitRate, CriticalRate, LimitCount, Max };
    enum class AIParamEnum { Combo = 19, SpellRate = 20, Max };

    struct Element {
        FigureElement ID = FigureElement::None;
        int value = 0;

        void AddValue(int amount) { value += amount; }
        bool operator==(const Element&) const = default;
    };

    int nameId = 0;
    /// A `KindEnum`, or a further kind that the tables define.
    int kind = 0;
    /// The same for `TypeEnum`.
    int type = 0;
    int rarity = 0;
    std::array<Element, Define::maxFigureAttr> element{};
    EnumArray<Param> parameter{};
    std::string prefabName;
    std::string menuPrefabName;
    std::string menuAtlasName;
    int description = 0;
    /// Spell ids; only the first is cast.
    std::array<int, 2> magic{};
    /// What each equipment slot takes.
    std::array<int, Define::maxFigureEquip> equipCategory{};
    EnumArray<AIParamEnum> AIParam{};

    bool Set(CellReader& cells);

    int Cost(int level) const { return parameter[Param::Cost] + level - 1; }
    int HP(int level) const { return parameter[Param::HP] > 0 ? parameter[Param::HP] + level - 1 : 0; }
    int MP(int level) const { return parameter[Param::MP] > 0 ? parameter[Param::MP] + level - 1 : 0; }
    /// Whether it stands for a character, and so is never dealt into a deck.
    bool IsCharacterFigure() const { return parameter[Param::LimitCount] == 0; }
    /// How many units one troop of that character may hold.
    int GetLimitCount(const CharacterMaster& character) const;

    Element GetElement(int index, int level) const;
    std::optional<int> GetElementIdx(FigureElement id) const;
    int GetElementCount() const { return static_cast<int>(element.size()); }
    /// The strength of an element slot with a piece of equipment, which may be null.
    int GetElementValueEquip(int index, int level, const EquipMaster* equip, int enhance) const;
    std::string GetElementText(std::string_view separator) const;

    /// Null when the slot is empty.
    const SpellMaster* GetSpell(int index) const;
    int GetAIParam(AIParamEnum param) const { return AIParam[param]; }
    std::string GetName() const;
    std::string GetDescription() const;
};

}  // namespace Ombrisel2
