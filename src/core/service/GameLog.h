#pragma once

#include "engine/base/Log.h"

namespace Ombrisel2::GameLog {

/// Writes a formatted line to the engine's log.
template <class... Args>
void Log(fmt::format_string<Args...> text, Args&&... args) {
    Ombrisel2::Log::Info(text, std::forward<Args>(args)...);
}

}  // namespace Ombrisel2::GameLog
