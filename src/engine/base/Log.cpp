#include "engine/base/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>

#include "engine/base/RunStatic.h"

namespace Ombrisel2::Log {
namespace {

bool outputEnabled = true;
std::vector<Capture*> captures;

std::mutex toldLock;
std::set<std::string, std::less<>> told;
/// A second run of the game in the same process tells its files anew.
[[maybe_unused]] const bool forgetsTold = [] {
    RunStaticResets().push_back([] {
        const std::scoped_lock lock(toldLock);
        told.clear();
    });
    return true;
}();

}  // namespace

void Write(Level level, std::string text) {
    if (outputEnabled) {
        constexpr const char* prefixes[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(level)], text.c_str());
    }
    Record(level, std::move(text));
}

void Record(Level level, std::string text) {
    for (Capture* capture : captures) {
        if (level >= capture->least) capture->lines.push_back(text);
    }
}

void Tell(std::string line) {
    // A path may hold a line break, and a reader of the output counts on one line to a failure.
    std::ranges::replace(line, '\n', ' ');
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
    std::fflush(stderr);
}

bool TellOnce(std::string line) {
    {
        const std::scoped_lock lock(toldLock);
        if (!told.insert(line).second) return false;
    }
    Tell(std::move(line));
    return true;
}

void EnableOutput(bool enable) {
    outputEnabled = enable;
}

Capture::Capture(Level least) : least(least) {
    captures.push_back(this);
}

Capture::~Capture() {
    std::erase(captures, this);
}

bool Capture::Contains(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace Ombrisel2::Log
