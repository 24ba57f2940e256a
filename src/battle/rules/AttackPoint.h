#pragma once

#include "battle/model/GameData.h"

namespace Ombrisel2 {

/// The effects of one move or spell, as the moving side sees them.
struct AttackPoint {
    /// On the opponent.
    int Damage = 0;
    /// For the mover; negative when it is hurt.
    int Heal = 0;
    int Mana = 0;
    /// Gold that goes from the opponent to the mover, and gold for the mover alone.
    int Steal = 0;
    int AddGold = 0;
    int ManaDamage = 0;
    int Protection = 0;
    int ProtectionDamage = 0;
    int Curse = 0;
    int CurseHeal = 0;
    int CounterAttack = 0;
    int CounterAttackDamage = 0;
    /// The whole of it, and its shares of the opponent's two maxima.
    int LifeFall = 0;
    int LifeFallHP = 0;
    int LifeFallMP = 0;

    bool operator==(const AttackPoint&) const = default;
    AttackPoint& operator+=(const AttackPoint& other);
    bool hasValue() const { return *this != AttackPoint{.CounterAttackDamage = CounterAttackDamage}; }

    /// The sum that an element adds to.
    int& Of(FigureElement element);

    /// Lets the opponent's protection absorb it, unless a curse breaks that or the mover's own is lifted.
    void CalcProtection(int enemyProtection, int playerCurse);
    /// Lets the opponent's counter-attack turn it back, and gives what the mover takes by that.
    int CalcCounter(int enemyCounter);
    /// Splits the life fall by the mover's share of the figures on the board.
    void CalcLifeFall(float moverShare);
};

/// The hit points' part of a life fall; the rest falls on magic points.
inline int LifeFallHPShare(int amount, float moverShare) {
    return static_cast<int>(moverShare * static_cast<float>(amount));
}

int GetCriticalValue(int value);

/// Applies the effects to both sides, for the side whose turn it is.
void CalcResult(GameData& data, const AttackPoint& points);

}  // namespace Ombrisel2
