#pragma once

#include <string_view>

namespace Ombrisel2 {

/// Ends the game when a save, a table or a resource cannot be read or used, and sees to it that nothing is
/// written on the way.
class BinChecker {
public:
    /// The status with which the game then ends.
    static constexpr int exitStatus = 2;

    /// Shows the notice and quits with `exitStatus`: at once, or after a moment in which to read it. Works in
    /// any scene, and in a halted engine. Standard error gets one line, logging or not, that names the file,
    /// what is wrong with it (`fault`, "cannot be read" unless given) and what to do about it.
    static void GameOver(bool immediate = false, std::string_view failedFile = "a table of the game",
                         std::string_view remedy = "build or install the game again",
                         std::string_view fault = "cannot be read");
};

}  // namespace Ombrisel2
