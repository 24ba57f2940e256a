#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ombrisel2 {

struct HttpRequest {
    struct FormPart {
        std::string name;
        std::string content;
        /// Makes it a file of the generic binary type.
        std::optional<std::string> fileName;
    };

    std::string url;
    /// With any part the request is a multipart POST, and otherwise a GET.
    std::vector<FormPart> form;
    /// For the whole exchange, by the wall clock.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
};

struct HttpResponse {
    /// Empty when a whole reply came, whatever its status. It never holds the address.
    std::string error;
    int status = 0;
    std::string body;

    /// Empty when a whole reply came whose status reports success.
    std::string Failure() const {
        return !error.empty() || status / 100 == 2 ? error : "HTTP status " + std::to_string(status);
    }
};

/// One request on its way. Destroying it abandons the request.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;

    /// Moves the exchange on without blocking, and gives the response when it has ended. Not called after
    /// that.
    virtual std::optional<HttpResponse> Poll() = 0;
    /// The share of the reply that has come; 0 while its size is unknown.
    virtual float Progress() const = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::unique_ptr<HttpExchange> Send(const HttpRequest& request) = 0;
};

/// The client of a game with no network: every request fails.
class OfflineHttpClient final : public HttpClient {
public:
    std::unique_ptr<HttpExchange> Send(const HttpRequest&) override { return std::make_unique<Refusal>(); }

private:
    class Refusal final : public HttpExchange {
        std::optional<HttpResponse> Poll() override { return HttpResponse{.error = "No network"}; }
        float Progress() const override { return 0; }
    };
};

}  // namespace Ombrisel2
