#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/scene/Component.h"

namespace Ombrisel2 {

/// Carries the save file to and from the transfer service, where a code opens it; so no code is ever logged.
/// Each call gives its result once, in a later frame, unless the component is destroyed first.
class Cloud : public Component {
public:
    using SaveResult = std::function<void(bool ok, const std::string& code)>;
    using LoadResult = std::function<void(bool ok)>;

    /// Those left empty are the transfer service's, from creation on.
    std::string urlSave;
    std::string urlLoad;
    std::string urlDel;
    /// For each request.
    std::chrono::milliseconds timeLimit = HttpRequest().timeLimit;

    /// Has the upload of `prevCode` deleted, if there is one, and uploads the file for a new code.
    void SaveCloud(std::filesystem::path path, std::string ver, std::string prevCode, SaveResult result);
    /// Replaces the file with the upload of `code`, but only with one that passes the save's own checks.
    void LoadCloud(std::filesystem::path path, std::string code, std::string ver, LoadResult result);

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    Routine Upload(std::filesystem::path path, std::string ver, std::string prevCode, SaveResult result);
    Routine Download(std::filesystem::path path, std::string code, std::string ver, LoadResult result);
    HttpRequest Query(const std::string& url, const std::string& code, const std::string& ver) const;
};

}  // namespace Ombrisel2
