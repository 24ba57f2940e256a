#pragma once

#include "engine/net/HttpClient.h"

namespace Ombrisel2 {

/// HTTP and HTTPS through libcurl, which is loaded and initialised by the first request.
class CurlHttpClient final : public HttpClient {
public:
    std::unique_ptr<HttpExchange> Send(const HttpRequest& request) override;
};

}  // namespace Ombrisel2
