/*
 * Turns the raw sums of a move into what both sides really gain and lose. The Calc methods rewrite
 * the sums in place, and CalcResult then writes them to the sides. Their order matters: harm that
 * protection has already absorbed no longer sets off a counter-attack.
 */
#include "battle/rules/AttackPoint.h"

#include <cmath>

namespace Ombrisel2 {
namespace {

using Field = int AttackPoint::*;

/// By element - 1.
constexpr Field elementFields[] = {
    &AttackPoint::Damage, &AttackPoint::ManaDamage,    &AttackPoint::Protection,
    &AttackPoint::Curse,  &AttackPoint::Heal,          &AttackPoint::Mana,
    &AttackPoint::Steal,  &AttackPoint::CounterAttack, &AttackPoint::LifeFall};
// Together with elementFields this names each member once; a new member missing from both would be
// dropped by operator+=.
constexpr Field otherFields[] = {&AttackPoint::AddGold,    &AttackPoint::ProtectionDamage,
                                 &AttackPoint::CurseHeal,  &AttackPoint::CounterAttackDamage,
                                 &AttackPoint::LifeFallHP, &AttackPoint::LifeFallMP};

}  // namespace

AttackPoint& AttackPoint::operator+=(const AttackPoint& other) {
    for (const Field field : elementFields) this->*field += other.*field;
    for (const Field field : otherFields) this->*field += other.*field;
    return *this;
}

// The element's number must be from 1 to 9, as there is no bounds check.
int& AttackPoint::Of(FigureElement element) {
    return this->*elementFields[ToInt(element) - 1];
}

// A curse meeting protection uses all of it up and lets the harm through whole. Otherwise
// protection is taken off each amount but pays only for the largest: 30 against Damage 50,
// ManaDamage 20 and Steal 10 leaves 20, 0 and 0, and costs 30.
void AttackPoint::CalcProtection(int enemyProtection, int playerCurse) {
    if (enemyProtection >= 1 && Curse >= 1) {
        ProtectionDamage = enemyProtection;
    } else if (playerCurse >= 1 && Protection >= 1) {
        CurseHeal = playerCurse;
    } else if (enemyProtection != 0 || playerCurse != 0) {
        // An amount below 0 is an object's gift to the opponent, which its protection does not stop.
        ProtectionDamage = std::clamp(std::max({Damage, Steal, ManaDamage}), 0, std::max(enemyProtection, 0));
        for (int* amount : {&Damage, &Steal, &ManaDamage}) {
            if (*amount > 0) *amount = std::max(*amount - enemyProtection, 0);
        }
    }
}

int AttackPoint::CalcCounter(int enemyCounter) {
    // Only harm sets it off: a gift to the opponent is no attack, and stays given.
    if (enemyCounter == 0 || (Curse < 1 && Damage <= 0 && ManaDamage <= 0)) return 0;
    CounterAttackDamage = enemyCounter;
    // A curse uses up the counter-attack, yet the harm lands and the mover takes nothing.
    if (Curse >= 1) return 0;
    Damage = std::min(Damage, 0);
    ManaDamage = std::min(ManaDamage, 0);
    Heal -= enemyCounter;
    return enemyCounter;
}

// The remainder goes to magic points, so rounding loses nothing: 11 at a share of 0.6 splits into
// 6 and 5.
void AttackPoint::CalcLifeFall(float moverShare) {
    LifeFallHP = LifeFallHPShare(LifeFall, moverShare);
    LifeFallMP = LifeFall - LifeFallHP;
}

int GetCriticalValue(int value) {
    return static_cast<int>(std::ceil(Define::criticalAddRate * static_cast<float>(value)));
}

void CalcResult(GameData& data, const AttackPoint& points) {
    GamePlayerParam& mover = data.Mover();
    GamePlayerParam& opponent = data.Opponent();
    // The maxima fall before the damage. With 100 of 100, a fall of 30 and Damage 50 leave 20; the
    // other way round would leave 50.
    opponent.AddMaxHP(-points.LifeFallHP);
    opponent.AddMaxMP(-points.LifeFallMP);
    opponent.AddHP(-points.Damage);
    opponent.AddMP(-points.ManaDamage);
    opponent.stealGold -= points.Steal;
    opponent.AddProtection(-points.ProtectionDamage);
    opponent.AddCurse(points.Curse);
    opponent.AddCounterAttack(-points.CounterAttackDamage);

    mover.AddMP(points.Mana);
    mover.AddHP(points.Heal);
    mover.stealGold += points.Steal + points.AddGold;
    // The totals add the full amounts, including what the bounds cut off.
    mover.totalDamage += points.Damage;
    mover.totalAddMP += points.Mana;
    mover.totalHeal += points.Heal;
    mover.totalManaDamage += points.ManaDamage;

    // A side holds one stance at a time.
    mover.AddProtection(points.Protection);
    if (points.Protection != 0) mover.counterAttack = 0;
    mover.AddCurse(-points.CurseHeal);
    mover.AddCounterAttack(points.CounterAttack);
    // When one move brings both stances the counter-attack wins, and it starts from 0 because the
    // protection has just cleared the old one.
    if (points.CounterAttack != 0) mover.protection = mover.curse = 0;
}

}  // namespace Ombrisel2
