#include "data/global/Define.h"

#include <cctype>

#include "data/global/GlobalData.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2::Define {
namespace {

std::string FileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        const bool isPlain = std::isalnum(c) || Contains(std::string_view("/.-_"), c);
        url += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace

const std::string& GetURL(URLType type) {
    const bool isJapanese = Engine::Get().platform.systemLanguage == SystemLanguage::Japanese;
    return (isJapanese ? Settings().URLjp : Settings().URLus)[type];
}

void OpenURL(URLType type) {
    const Platform& platform = Engine::Get().platform;
    const std::string& address = GetURL(type);
    if (address.empty()) return;

    if (address.find(':') != address.npos)
        platform.openUrl(address);
    else if (const std::optional<std::filesystem::path> page = Resources::Find(address))
        platform.openUrl(FileUrl(*page));
    else
        Log::Error("Not found {}", address);
}

}  // namespace Ombrisel2::Define
