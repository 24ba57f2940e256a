/*
 * Creates the passing effects of a battle: still ones, balls that fly to a status panel, and
 * spells. Balls and spells share `Launch`, which also sets their end, so callers keep no handle; a
 * ball adds a routine that bursts when the flight is over.
 */
#include "battle/view/BattleEffect.h"

#include "battle/BattleRoot.h"
#include "core/screen/CreatePrefab.h"
#include "engine/tween/ValueTween.h"

namespace Ombrisel2::BattleEffect {
namespace {

/// The ball and the burst of each element, and then of gold that is spent.
constexpr struct {
    // Indexed by the element's number, so the rows must stay in the order of `FigureElement`.
    std::string_view effectFile, hitEffectFile;
} files[] = {
    {"", ""},
    {"EffectBall_PAtta", "Particle_Hit_PAtta"},
    {"EffectBall_MAtta", "Particle_Hit_MAtta"},
    {"EffectBall_HAtta", "Particle_Hit_HAtta"},
    {"EffectBall_DAtta", "Particle_Hit_DAtta"},
    {"EffectBall_Heal", "Particle_Hit_Heal"},
    {"EffectBall_Mana", "Particle_Hit_Mana"},
    {"EffectBall_Gold", "Particle_Hit_Mana"},
    {"EffectBall_LifeFall", "Particle_Hit_LifeFall"},
    {"EffectBall_ManaFall", "Particle_Hit_ManaFall"},
    {"EffectBall_Gold2", ""},
};
constexpr std::string_view protectionEffectFile = "Effect_Protection";

/// Long enough for its trail to fade after it arrives.
constexpr float lifeSeconds = 2;

// Returns null for an empty key or a missing template.
Node* Launch(Vec2 from, Vec2 to, std::string_view key) {
    Node* effect = key.empty() ? nullptr : CreatePrefab::CreateBattle(key);
    if (!effect) return nullptr;
    // Placed at the goal for a moment only to read that point in the parent's coordinates, which
    // the tween needs.
    effect->SetWorldPosition(to);
    const Vec3 target = effect->position;
    effect->SetWorldPosition(from);
    ValueTween::MoveTo(effect, target, {.time = flightSeconds, .ease = Ease::InQuart});
    DestroyAfter(effect, lifeSeconds);
    return effect;
}

// The key is a view that is read only after 0.85 seconds, so its text must outlive the call; the
// keys passed here are constants.
Routine BurstOnArrival(Vec2 place, std::string_view key) {
    co_yield WaitForSeconds(flightSeconds);
    if (!key.empty()) CreateEffect(place, key);
}

}  // namespace

void CreateEffect(Vec2 place, std::string_view key, float destroyTime) {
    Node* effect = CreatePrefab::CreateBattle(key);
    if (effect) effect->SetWorldPosition(place);
    DestroyAfter(effect, destroyTime);
}

void CreateBall(Vec2 from, const Ball& ball) {
    const auto& file = files[ToInt(ball.element)];
    const Vec2 to = BattleRoot::Status(ball.side).PositionOf(ball.gauge);
    // Another picture changes only the ball; the burst still follows the element or the shield.
    Node* effect = Launch(from, to, ball.picture.empty() ? file.effectFile : ball.picture);
    if (!effect) return;
    if (Label* number = effect->GetComponentInChildren<Label>()) number->SetText(std::to_string(ball.number));
    // The ball lives 2 seconds, so it is still there when its routine makes the burst.
    effect->AddComponent<Component>()->StartRoutine(
        BurstOnArrival(to, ball.guarded ? protectionEffectFile : file.hitEffectFile));
}

void CreateEffectSpell(Vec2 from, Vec2 to, std::string_view key) {
    Launch(from, to, key);
}

}  // namespace Ombrisel2::BattleEffect
