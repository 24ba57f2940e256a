#include "engine/backend/CurlHttpClient.h"

#include <cstdlib>

#include <curl/curl.h>

namespace Ombrisel2 {
namespace {

/// A reply is held in memory, so one that goes on and on is cut off.
constexpr size_t largestReply = 64 << 20;
constexpr long mostRedirects = 5;

/// The hosts that the player exempts from a proxy, and this machine, which no proxy can reach.
std::string DirectHosts() {
    const char* exempt = std::getenv("no_proxy");
    if (!exempt) exempt = std::getenv("NO_PROXY");
    const std::string hosts = exempt ? exempt : "";
    return hosts == "*" ? hosts : "127.0.0.1,::1,localhost," + hosts;
}

class CurlExchange final : public HttpExchange {
public:
    explicit CurlExchange(const HttpRequest& request) {
        Configure(request);
        if (!request.form.empty()) AttachForm(request.form);
        started = curl_multi_add_handle(multi, easy) == CURLM_OK;
    }
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;

    ~CurlExchange() override {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_mime_free(form);
        curl_multi_cleanup(multi);
    }

    std::optional<HttpResponse> Poll() override {
        int remaining = 0;
        if (!started || curl_multi_perform(multi, &remaining) != CURLM_OK) {
            return HttpResponse{.error = "The request could not be made"};
        }
        const CURLMsg* end = curl_multi_info_read(multi, &remaining);
        if (!end) return std::nullopt;
        if (end->data.result != CURLE_OK) return HttpResponse{.error = curl_easy_strerror(end->data.result)};
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse{.status = static_cast<int>(status), .body = std::move(body)};
    }

    float Progress() const override {
        curl_off_t received = 0;
        curl_off_t expected = 0;
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        return expected > 0 ? static_cast<float>(received) / static_cast<float>(expected) : 0;
    }

private:
    void Configure(const HttpRequest& request) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, DirectHosts().c_str());
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would block until a stuck name lookup returns.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    }

    void AttachForm(const std::vector<HttpRequest::FormPart>& parts) {
        form = curl_mime_init(easy);
        for (const HttpRequest::FormPart& part : parts) {
            curl_mimepart* field = curl_mime_addpart(form);
            curl_mime_name(field, part.name.c_str());
            curl_mime_data(field, part.content.data(), part.content.size());
            if (!part.fileName) continue;
            curl_mime_filename(field, part.fileName->c_str());
            curl_mime_type(field, "application/octet-stream");
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
    }

    static size_t Receive(char* bytes, size_t /*always 1*/, size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + count > largestReply) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi = curl_multi_init();
    CURL* easy = curl_easy_init();
    curl_mime* form = nullptr;
    std::string body;
    bool started = false;
};

}  // namespace

std::unique_ptr<HttpExchange> CurlHttpClient::Send(const HttpRequest& request) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlExchange>(request);
}

}  // namespace Ombrisel2
