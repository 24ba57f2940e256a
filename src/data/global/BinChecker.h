#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Ombrisel2 {

/// Ends the game when a save or a table cannot be read, and sees to it that nothing is written on the way.
class BinChecker : public Component {
public:
    /// The status with which the game then ends.
    static constexpr int exitStatus = 2;

    /// Shows the notice and quits with `exitStatus`: at once, or after a moment in which to read it. Works in
    /// any scene. Standard error gets one line, logging or not, that names the file and what to do about it.
    static void GameOver(bool immediate = false, std::string_view failedFile = "a table of the game",
                         std::string_view remedy = "build or install the game again");

private:
    static Routine GameOverEnum(bool immediate);
};

}  // namespace Ombrisel2
