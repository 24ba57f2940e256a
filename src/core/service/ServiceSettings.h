#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/RunStatic.h"

namespace Ombrisel2 {

/// What the outside services need of the build's settings. Addresses are a scheme and a host.
struct ServiceSettings {
    std::string transferService;
    std::string fileHost;
    std::string adsGameId;
};

/// What they need of the save. Bytes are in the save file's own form.
struct SaveAccess {
    /// The live save.
    std::function<std::string()> toBytes = [] { return std::string(); };
    /// Whether they unscramble, parse and carry the right hash.
    std::function<bool(std::string_view bytes)> isValid = [](std::string_view) { return false; };
    /// Makes them the live save if they are valid, and says whether they were.
    std::function<bool(std::string_view bytes)> adopt = [](std::string_view) { return false; };
};

inline RunStatic<ServiceSettings> serviceSettings;
inline RunStatic<SaveAccess> saveAccess;

}  // namespace Ombrisel2
