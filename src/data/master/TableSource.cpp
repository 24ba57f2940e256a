#include "data/master/TableSource.h"

#include "data/global/GlobalData.h"
#include "data/master/CommonFiles.h"
#include "engine/base/Files.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2::TableSource {
namespace {

bool DownloadsMasters() {
    return Settings().masterAlwaysDownload && !Settings().Release;
}

std::optional<std::string> ReadReplacement(const std::string& name) {
    const std::filesystem::path& folder = Engine::Get().platform.tableFolder;
    return folder.empty() ? std::nullopt : Files::Read(folder / (name + ".csv"));
}

Result FromPackage(const std::string& name) {
    std::optional<std::string> csv = CommonFiles::GetFile(name);
    return {csv.has_value(), std::move(csv)};
}

}  // namespace

Kind ForMasters() {
    if (Settings().UseOffline) return Kind::Packaged;
    return DownloadsMasters() ? Kind::Web : Kind::Bundle;
}

Kind ForTexts() {
    const GlobalSetting& setting = Settings();
    if (setting.ForQelvara) return setting.loadTextMasterFromWeb ? Kind::Web : Kind::Bundle;
    if (setting.UseOffline) return Kind::Packaged;
    return DownloadsMasters() || setting.loadTextMasterFromWeb ? Kind::Web : Kind::Bundle;
}

void Fetch(Kind, const std::string& name, Receiver receiver) {
    if (std::optional<std::string> csv = ReadReplacement(name)) return receiver({true, std::move(csv)});
    receiver(FromPackage(name));
}

}  // namespace Ombrisel2::TableSource
