#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/model/GameFigureParam.h"
#include "data/save/CharacterData.h"

namespace Ombrisel2 {

using HendouType = EquipMaster::HendouType;

/// Stat modifiers, by their type.
struct Modifiers : EnumArray<HendouType> {
    Modifiers& operator+=(const Modifiers& other);
};

/// A place in one side's hand.
struct HandSlot {
    int player = 0, index = 0;

    bool operator==(const HandSlot&) const = default;
};

/// One side of a battle. Its setters keep every number within its bounds.
struct GamePlayerParam {
    static constexpr int StockCharacter = 3;

    int hp = 0, hpMax = 0;
    int mp = 0, mpMax = 0;
    int protection = 0;
    /// Put on this side by the other.
    int curse = 0;
    int counterAttack = 0;
    int combo = 0, comboMax = 0;
    int totalDamage = 0, totalHeal = 0, totalAddMP = 0, totalManaDamage = 0;
    /// The gold that it has won in this battle; negative when it has lost some.
    int stealGold = 0;
    /// What battle objects have added, by figure id.
    std::map<int, Modifiers> hendou;
    /// The top is the end.
    std::vector<GameFigureParam> deck;
    std::array<std::optional<GameFigureParam>, StockCharacter> hand;
    /// Which figures of the hand have cast their spell in this turn.
    std::array<bool, StockCharacter> spellCast{};
    /// What a full combo gauge brings; without one the side has no gauge.
    std::optional<GameFigureParam> characterFigure;
    std::vector<int> gotItem;

    /// Takes its numbers from a character's current troop, for a stage of that shape.
    void Initialize(const CharacterData& character, int stageShape);

    void AddHP(int amount) { hp = std::clamp(hp + amount, 0, hpMax); }
    void AddMP(int amount) { mp = std::clamp(mp + amount, 0, mpMax); }
    void AddMaxHP(int amount);
    void AddMaxMP(int amount);
    void AddProtection(int amount) { protection = std::max(protection + amount, 0); }
    void AddCurse(int amount) { curse = std::max(curse + amount, 0); }
    void AddCounterAttack(int amount) { counterAttack = std::max(counterAttack + amount, 0); }
    /// A move's combo counts squared. True when the gauge filled, which empties it.
    bool AddCombo(int count);
    void SubCombo(int amount) { combo = std::max(combo - amount, 0); }

    /// Takes the top of the deck, if any is left.
    std::optional<GameFigureParam> PopFigure();
    /// Empties a place of the hand, which holds a figure, and gives that figure.
    GameFigureParam TakeFromHand(int slot);
    /// Whether the figure in that place of the hand has cast its spell in this turn.
    bool HasCastSpell(int slot) const { return spellCast.at(slot); }
    /// Every figure of the hand may cast again.
    void RenewSpells() { spellCast = {}; }
    void InsertCharacterFigure() { deck.push_back(*characterFigure); }
    bool hasCharacterFigure() const { return characterFigure.has_value(); }
    bool HoldsCharacterFigure() const;
    /// For every copy of the figure in the deck and in the hand.
    void SetFigureLevel(int figureId, int level);
    /// How many figures of the deck and the hand have each element.
    ElementCounts CountElements() const;

    /// These are about a figure of this side, with what the battle has added to it.
    int GetHendouValue(int figureId, HendouType type) const;
    int GetAttrParam(const GameFigureParam& figure, FigureElement element) const;
    int GetHitRate(const GameFigureParam& figure) const;
    int GetGuardRate(const GameFigureParam& figure) const;
    int GetCriticalRate(const GameFigureParam& figure) const;
    /// For a figure that has a spell, in whole percent.
    int GetSpellRate(const GameFigureParam& figure) const;
    /// Whether the figure has a spell that the side can pay for now.
    bool SpellMPCheck(const GameFigureParam& figure) const;
};

}  // namespace Ombrisel2
