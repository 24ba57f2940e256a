#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/routine/Routine.h"

namespace Ombrisel2::Http {

/// Sends a request through the platform's client and waits, for one frame at least, until it has ended.
/// `response` is a variable of the routine that yields this one.
Routine Fetch(HttpRequest request, HttpResponse& response, std::function<void(float)> onProgress = {});

/// Makes a text safe as a value in a query.
std::string PercentEncode(std::string_view text);

}  // namespace Ombrisel2::Http
