/*
 * Exchanges the save file with the transfer service over HTTP, in routines that run on the
 * component. Saving first asks for the earlier upload to be deleted, then sends the file and takes
 * the new code from the answer. Loading fetches a body and writes it over the file only after it
 * has passed the checks. Both judge the answer by its body and report through the callback as
 * their last act.
 */
#include "core/service/Cloud.h"

#include <cerrno>
#include <cstring>

#include "core/service/ServiceSettings.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/layout/Binder.h"
#include "engine/net/Http.h"

namespace Ombrisel2 {
namespace {

// An accepted upload is answered with this and the code right behind it: "Key=AB12" gives "AB12".
constexpr std::string_view keyPrefix = "Key=";
/// The service says that it has no such save in at most this many bytes.
constexpr size_t longestRefusal = 1000;

// Fills only an empty address, so one that was set before `Awake` is kept.
void DefaultTo(std::string& url, std::string_view script) {
    if (url.empty()) url = fmt::format("{}/ombrisel2/php/{}", serviceSettings->transferService, script);
}

/// The body decides an exchange, whatever its status.
bool Arrived(const HttpResponse& response) {
    if (!response.error.empty()) Log::Warning("Transfer failed: {}", response.error);
    return response.error.empty();
}

}  // namespace

void Cloud::SaveCloud(std::filesystem::path path, std::string ver, std::string prevCode, SaveResult result) {
    StartRoutine(Upload(std::move(path), std::move(ver), std::move(prevCode), std::move(result)));
}

void Cloud::LoadCloud(std::filesystem::path path, std::string code, std::string ver, LoadResult result) {
    StartRoutine(Download(std::move(path), std::move(code), std::move(ver), std::move(result)));
}

void Cloud::Bind(Binder& binder) {
    READ_FIELDS(binder, urlSave, urlLoad, urlDel);
}

void Cloud::Awake() {
    DefaultTo(urlSave, "filesave.php");
    DefaultTo(urlLoad, "fileload.php");
    DefaultTo(urlDel, "filedel.php");
}

// The parameters are taken by value because the routine runs on after `SaveCloud` has returned,
// when references to its arguments would dangle.
Routine Cloud::Upload(std::filesystem::path path, std::string ver, std::string prevCode, SaveResult result) {
    HttpResponse response;
    // The answer to the deletion is not examined, so the upload goes ahead whatever became of the
    // old one.
    if (!prevCode.empty()) {
        Log::Info("Kill = ");
        co_yield Http::Fetch(Query(urlDel, prevCode, ver), response);
    }

    if (std::optional<std::string> bytes = Files::Read(path)) {
        HttpRequest request{urlSave, {{"file", *std::move(bytes), path.filename()}, {"ver", ver}}, timeLimit};
        co_yield Http::Fetch(std::move(request), response);
    } else {
        response = {.error = "The save file cannot be read"};
        // Without an earlier code nothing has been yielded yet, and this keeps the result from
        // arriving in the frame of the call.
        co_yield NextFrame;
    }

    // The prefix with nothing behind it counts as a failure; otherwise the caller would be told of
    // success with an empty code.
    if (Arrived(response) && response.body.starts_with(keyPrefix) && response.body != keyPrefix) {
        Log::Info("DL {}", keyPrefix);
        result(true, response.body.substr(keyPrefix.size()));
    } else {
        result(false, "");
    }
}

Routine Cloud::Download(std::filesystem::path path, std::string code, std::string ver, LoadResult result) {
    HttpResponse response;
    co_yield Http::Fetch(Query(urlLoad, code, ver), response);
    // A body of exactly 1000 bytes is still taken for a refusal; `isValid` sees only longer ones.
    const bool isSave =
        Arrived(response) && response.body.size() > longestRefusal && saveAccess->isValid(response.body);
    const bool written = isSave && Files::WriteSafely(path, response.body);
    // Copied at once, since later library calls may change `errno`. It is used only if the write
    // was tried and failed.
    const int reason = errno;
    if (isSave && !written) {
        // The message on the screen says only that nothing was loaded; a full disk is told here, as with any
        // other write of the save, where the log is off.
        Log::Tell("the downloaded game could not be saved to {}: {}", path.string(), std::strerror(reason));
    }
    result(written);
}

// Encoding keeps a character such as "&" inside its value: the code "a&b" is sent as "a%26b" and
// does not start a new parameter.
HttpRequest Cloud::Query(const std::string& url, const std::string& code, const std::string& ver) const {
    return {.url = fmt::format("{}?file={}&ver={}", url, Http::PercentEncode(code), Http::PercentEncode(ver)),
            .timeLimit = timeLimit};
}

}  // namespace Ombrisel2
