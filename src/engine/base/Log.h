#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// The engine's log. Lines go to standard error while output is on, and to every `Log::Capture` always.
/// `Tell` is apart from it, for the player.
namespace Ombrisel2::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string text);
/// Keeps a line for every `Capture` without writing it out: for a fault that is told in a line of its own.
void Record(Level level, std::string text);
void EnableOutput(bool enable);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Writes one line on standard error after the program's name, whether output is on or not, for a failure
/// that the player must hear of though the screen says nothing of it, such as a file that could not be
/// written; the line names what failed and why. It is no line of the log: no `Capture` gets it.
void Tell(std::string line);

template <class... Args>
void Tell(fmt::format_string<Args...> format, Args&&... args) {
    Tell(fmt::format(format, std::forward<Args>(args)...));
}

/// As `Tell`, but a line that was told already in this run of the game is not told again: for a file that
/// is missing or damaged, which is wanted again each time it would be shown or heard. Safe on any thread.
/// Gives whether the line was told now.
bool TellOnce(std::string line);

template <class... Args>
bool TellOnce(fmt::format_string<Args...> format, Args&&... args) {
    return TellOnce(fmt::format(format, std::forward<Args>(args)...));
}

/// As `TellOnce`, and the line is kept as an error for every `Capture` the one time that it is told: for a
/// resource that the game goes on without, which a check of the game must count as it counts the others.
template <class... Args>
void TellErrorOnce(fmt::format_string<Args...> format, Args&&... args) {
    std::string line = fmt::format(format, std::forward<Args>(args)...);
    if (TellOnce(line)) Record(Level::Error, std::move(line));
}

/// Collects the lines of at least a level that are written while it lives.
class Capture {
public:
    explicit Capture(Level least = Level::Info);
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    bool Contains(std::string_view text) const;

    const Level least;
    std::vector<std::string> lines;
};

}  // namespace Ombrisel2::Log
