#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>

namespace Ombrisel2::Log {
namespace {

bool outputEnabled = true;
std::vector<Capture*> captures;

}  // namespace

void Write(Level level, std::string text) {
    if (outputEnabled) {
        constexpr const char* prefixes[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(level)], text.c_str());
    }
    for (Capture* capture : captures) {
        if (level >= capture->least) capture->lines.push_back(text);
    }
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
