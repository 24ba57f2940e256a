#pragma once

#include <functional>
#include <string_view>

#include "battle/view/BattlePlayer.h"

/// The effects of a battle, made from the factory's battle keys. Places are in the world.
namespace Ombrisel2::BattleEffect {

/// The seconds for which a ball or a spell flies.
inline constexpr float flightSeconds = 0.85f;

/// A number that flies to one side's status panel and bursts there.
struct Ball {
    /// Decides the picture and the burst; `UseGold` is a coin with no burst.
    FigureElement element;
    int number;
    int side;
    Gauge gauge;
    /// It bursts against a shield instead.
    bool guarded = false;
    /// A key for another picture.
    std::string_view picture = {};
};

/// One that stays where it is, and goes after that many seconds.
void CreateEffect(Vec2 place, std::string_view key, float destroyTime = 1);
void CreateBall(Vec2 from, const Ball& ball);
/// A spell's own effect, which has no burst. Without a template nothing is shown.
void CreateEffectSpell(Vec2 from, Vec2 to, std::string_view key);

}  // namespace Ombrisel2::BattleEffect
