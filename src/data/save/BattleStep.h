#pragma once

namespace Ombrisel2 {

/// The saved steps of a board battle, in `SugorokuData::eventStep`. The panel that calls the battle takes
/// over again at `Settled`. The save reads them too, to know whether a battle record is still in use.
namespace BattleStep {
inline constexpr int SetUp = 100;
inline constexpr int Versus = 101;
inline constexpr int Leave = 102;
inline constexpr int Result = 104;
inline constexpr int Settled = 199;

constexpr bool IsUnderWay(int step) {
    return step >= SetUp && step < Settled;
}
}  // namespace BattleStep

}  // namespace Ombrisel2
