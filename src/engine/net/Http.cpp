/*
 * Fetch waits for an HTTP exchange by polling it once a frame, and PercentEncode prepares text for
 * a query.
 */
#include "engine/net/Http.h"

#include <fmt/format.h>

#include "engine/scene/Engine.h"

namespace Ombrisel2::Http {

Routine Fetch(HttpRequest request, HttpResponse& response, std::function<void(float)> onProgress) {
    const std::unique_ptr<HttpExchange> exchange = Engine::Get().platform.http->Send(request);
    std::optional<HttpResponse> ended;
    while (!ended) {
        // Yields before the first poll, so even an exchange that fails at once takes a frame.
        // `response` must live until the routine ends.
        co_yield NextFrame;
        ended = exchange->Poll();
        if (onProgress) onProgress(exchange->Progress());
    }
    response = *std::move(ended);
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (unreserved.find(byte) != unreserved.npos) {
            encoded += byte;
        } else {
            // Without the cast, a byte above 0x7F could count as negative. In UTF-8, "é" becomes
            // "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<uint8_t>(byte));
        }
    }
    return encoded;
}

}  // namespace Ombrisel2::Http
