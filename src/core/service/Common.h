#pragma once

#include <string>
#include <string_view>

#include "core/service/ServiceSettings.h"
#include "engine/net/Http.h"

namespace Ombrisel2::Common {

/// The direct-download link of a file on the file host.
inline std::string GetDriveAppUrl(std::string_view fileId) {
    return serviceSettings->fileHost + "/uc?export=download&id=" + Http::PercentEncode(fileId);
}

}  // namespace Ombrisel2::Common
