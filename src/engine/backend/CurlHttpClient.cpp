/*
 * Makes HTTP requests with a libcurl that is looked up at run time, through a table of function
 * pointers. Each request becomes an exchange with its own libcurl handles, and its transfer
 * advances only inside Poll, on the caller's thread and without waiting. Poll returns nothing
 * until the transfer ends, and then either a status with the body or an error. When the library
 * cannot be used, the caller still gets an exchange, whose Poll reports that.
 */
#include "engine/backend/CurlHttpClient.h"

#include <cstdlib>

#include <curl/curl.h>
#include <dlfcn.h>

namespace Ombrisel2 {
namespace {

/// libcurl and the TLS libraries under it are loaded at the first request, so that a game that never
/// transfers its save neither waits for them at its start nor keeps them in memory.
struct Curl {
    /// Null when the library cannot be loaded.
    static const Curl* Get() {
        // The static runs Load once, even if several threads ask together. A failure is remembered
        // as well, so it is not tried again during this run.
        static const std::optional<Curl> loaded = Load();
        return loaded ? &*loaded : nullptr;
    }

    CURLcode (*global_init)(long);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
    CURL* (*easy_init)();
    // Being variadic, this converts no argument to the type that an option expects. Numbers must
    // therefore be passed as long, as in 1L, and not as int.
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    void (*easy_cleanup)(CURL*);
    curl_mime* (*mime_init)(CURL*);
    curl_mimepart* (*mime_addpart)(curl_mime*);
    CURLcode (*mime_name)(curl_mimepart*, const char*);
    CURLcode (*mime_data)(curl_mimepart*, const char*, size_t);
    CURLcode (*mime_filename)(curl_mimepart*, const char*);
    CURLcode (*mime_type)(curl_mimepart*, const char*);
    void (*mime_free)(curl_mime*);

private:
    static std::optional<Curl> Load() {
        // RTLD_NOW makes an unresolved symbol fail here and not in the middle of a transfer. The
        // library stays loaded, since the table points into it.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        bool complete = true;
        // The signature comes from the field and the cast cannot check it, so each field must
        // match libcurl's own declaration. A single missing name rejects the whole library.
        const auto find = [&]<class F>(F*& function, const char* name) {
            function = reinterpret_cast<F*>(dlsym(library, name));
            complete = complete && function;
        };
        Curl curl{};
        find(curl.global_init, "curl_global_init");
        find(curl.multi_init, "curl_multi_init");
        find(curl.multi_add_handle, "curl_multi_add_handle");
        find(curl.multi_remove_handle, "curl_multi_remove_handle");
        find(curl.multi_perform, "curl_multi_perform");
        find(curl.multi_info_read, "curl_multi_info_read");
        find(curl.multi_cleanup, "curl_multi_cleanup");
        find(curl.easy_init, "curl_easy_init");
        find(curl.easy_setopt, "curl_easy_setopt");
        find(curl.easy_getinfo, "curl_easy_getinfo");
        find(curl.easy_strerror, "curl_easy_strerror");
        find(curl.easy_cleanup, "curl_easy_cleanup");
        find(curl.mime_init, "curl_mime_init");
        find(curl.mime_addpart, "curl_mime_addpart");
        find(curl.mime_name, "curl_mime_name");
        find(curl.mime_data, "curl_mime_data");
        find(curl.mime_filename, "curl_mime_filename");
        find(curl.mime_type, "curl_mime_type");
        find(curl.mime_free, "curl_mime_free");
        // The order matters: global_init may be null unless the table is complete.
        if (!complete || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
        return curl;
    }
};

/// A reply is held in memory, so one that goes on and on is cut off.
constexpr size_t largestReply = 64 << 20;
constexpr long mostRedirects = 5;

/// The hosts that the player exempts from a proxy, and this machine, which no proxy can reach.
std::string DirectHosts() {
    const char* exempt = std::getenv("no_proxy");
    // The upper-case name counts only when the lower-case one is unset; one that is set but empty
    // still wins.
    if (!exempt) exempt = std::getenv("NO_PROXY");
    const std::string hosts = exempt ? exempt : "";
    return hosts == "*" ? hosts : "127.0.0.1,::1,localhost," + hosts;
}

class CurlExchange final : public HttpExchange {
public:
    CurlExchange(const Curl& curl, const HttpRequest& request) : curl(curl) {
        Configure(request);
        if (!request.form.empty()) AttachForm(request.form);
        // Added last, once the options and the form are in place. A failure is kept for Poll to
        // report.
        started = curl.multi_add_handle(multi, easy) == CURLM_OK;
    }
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;

    ~CurlExchange() override {
        // Destroying an unfinished exchange cancels it. The easy handle leaves the multi handle
        // before either is freed, and the form outlives the easy handle that uses it.
        curl.multi_remove_handle(multi, easy);
        curl.easy_cleanup(easy);
        curl.mime_free(form);
        curl.multi_cleanup(multi);
    }

    std::optional<HttpResponse> Poll() override {
        int remaining = 0;
        if (!started || curl.multi_perform(multi, &remaining) != CURLM_OK) {
            return HttpResponse{.error = "The request could not be made"};
        }
        // The message is handed out once, so a Poll after the final answer returns nothing again.
        const CURLMsg* end = curl.multi_info_read(multi, &remaining);
        if (!end) return std::nullopt;
        // This covers failures of the transfer, such as a timeout or an oversized reply. A 404 is
        // a completed transfer and comes back as a status.
        if (end->data.result != CURLE_OK) return HttpResponse{.error = curl.easy_strerror(end->data.result)};
        long status = 0;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return HttpResponse{.status = static_cast<int>(status), .body = std::move(body)};
    }

    float Progress() const override {
        curl_off_t received = 0;
        curl_off_t expected = 0;
        curl.easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl.easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // The expected size is -1 while unknown, which gives 0. With 512 of 2048 bytes received,
        // the result is 0.25.
        return expected > 0 ? static_cast<float>(received) / static_cast<float>(expected) : 0;
    }

private:
    void Configure(const HttpRequest& request) {
        curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(easy, CURLOPT_NOPROXY, DirectHosts().c_str());
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
        // This limits the whole transfer, redirects included, and not each wait. To libcurl, zero
        // means no limit.
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would block until a stuck name lookup returns.
        curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        // libcurl copies the strings set above but keeps this address, so the exchange must not be
        // copied or moved.
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    }

    void AttachForm(const std::vector<HttpRequest::FormPart>& parts) {
        form = curl.mime_init(easy);
        for (const HttpRequest::FormPart& part : parts) {
            curl_mimepart* field = curl.mime_addpart(form);
            curl.mime_name(field, part.name.c_str());
            // With an explicit size, the content may contain zero bytes.
            curl.mime_data(field, part.content.data(), part.content.size());
            if (!part.fileName) continue;
            curl.mime_filename(field, part.fileName->c_str());
            curl.mime_type(field, "application/octet-stream");
        }
        curl.easy_setopt(easy, CURLOPT_MIMEPOST, form);
    }

    static size_t Receive(char* bytes, size_t /*always 1*/, size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Checked before appending, so the body never exceeds the limit. The error code makes
        // libcurl end the transfer, which Poll then reports.
        if (body.size() + count > largestReply) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    // Declared before the handles, because members are initialised in this order and the next two
    // call through it.
    const Curl& curl;
    CURLM* multi = curl.multi_init();
    CURL* easy = curl.easy_init();
    curl_mime* form = nullptr;
    std::string body;
    bool started = false;
};

/// What is sent when libcurl is missing.
class FailedExchange final : public HttpExchange {
public:
    std::optional<HttpResponse> Poll() override { return HttpResponse{.error = "libcurl is not installed"}; }
    float Progress() const override { return 0; }
};

}  // namespace

// libcurl copies the address and the form's contents, so the request need not outlive this call.
std::unique_ptr<HttpExchange> CurlHttpClient::Send(const HttpRequest& request) {
    if (const Curl* curl = Curl::Get()) return std::make_unique<CurlExchange>(*curl, request);
    return std::make_unique<FailedExchange>();
}

}  // namespace Ombrisel2
