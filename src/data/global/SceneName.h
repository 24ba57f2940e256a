/*
 * Keeps the scene names in one place, so that their users share one spelling.
 */
#pragma once

namespace Ombrisel2::SceneName {

inline constexpr char title[] = "Title";
inline constexpr char menu[] = "Menu";
inline constexpr char battle[] = "Battle";

}  // namespace Ombrisel2::SceneName
