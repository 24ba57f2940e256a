#pragma once

#include <cstdint>

/// The clock of the logic, which steps 60 times a second whatever the display does. Game time is real time
/// multiplied by the scale.
namespace Ombrisel2::Time {

inline constexpr int framesPerSecond = 60;
/// The real seconds of one frame.
inline constexpr float step = 1.0f / framesPerSecond;

/// The game seconds of this frame.
float Delta();
/// Game seconds since the start of the run.
double Now();
/// Real seconds since the start of the run.
double RealNow();
int64_t Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// Moves on by one frame; only the engine calls it.
void Advance();

}  // namespace Ombrisel2::Time
