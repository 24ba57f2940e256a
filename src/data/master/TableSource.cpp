/*
 * Gets the CSV text of a data table from the source that the settings select, unless the
 * platform's table folder holds a file of that name, which goes first. `Fetch` hands its result to
 * a receiver, at once for a local file and otherwise from a coroutine that the job manager runs;
 * `ReadAtOnce` returns it directly. Bundled text has to be unscrambled first, the rest is used as
 * it comes.
 */
#include "data/master/TableSource.h"

#include "core/bundle/AssetBundleManager.h"
#include "core/job/JobManager.h"
#include "core/job/JobMethod.h"
#include "data/global/BinChecker.h"
#include "data/global/GlobalData.h"
#include "data/master/CommonFiles.h"
#include "data/save/WordForm.h"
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

std::optional<std::string> Unscramble(const std::string& asset) {
    return WordForm::D(WordForm::StrToIntArray(asset));
}

// Takes its arguments by value because the coroutine goes on after the caller's own variables are
// gone.
Routine FromWeb(std::string url, Receiver receiver) {
    std::string body;
    co_yield JobMethod::WWWGetText(url, [&body](std::string text) { body = std::move(text); });
    // A failure can arrive as ordinary text, so the body is searched for the error mark before it
    // counts as a table.
    if (body.empty() || body.find(Define::WWWErrorID) != body.npos) {
        Log::Error("{}:{}", url, body);
        receiver({});
    } else {
        receiver({true, std::move(body)});
        Log::Info("Done {}", url);
    }
}

Routine FromBundle(std::string name, Receiver receiver) {
    std::optional<std::string> asset;
    co_yield AssetBundleManager::LoadAssetAsync(name,
                                                [&asset](std::string text) { asset = std::move(text); });
    // Set before unscrambling, so a damaged file reads as delivered without text. An empty asset
    // ends the same way, but without the fatal routine.
    Result result{.delivered = asset.has_value()};
    if (asset && !asset->empty()) {
        Log::Info("Done {}", name);
        result.csv = Unscramble(*asset);
        if (!result.csv) BinChecker::GameOver(false, fmt::format("the table {}", name));
    }
    receiver(result);
}

}  // namespace

Kind ForMasters() {
    if (Settings().UseOffline) return Kind::Packaged;
    return DownloadsMasters() ? Kind::Web : Kind::Bundle;
}

Kind ForTexts() {
    const GlobalSetting& setting = Settings();
    // This setting is tested first, so it outranks both offline use and the download of masters.
    if (setting.ForQelvara) return setting.loadTextMasterFromWeb ? Kind::Web : Kind::Bundle;
    if (setting.UseOffline) return Kind::Packaged;
    return DownloadsMasters() || setting.loadTextMasterFromWeb ? Kind::Web : Kind::Bundle;
}

void Fetch(Kind source, const std::string& name, Receiver receiver) {
    // The receiver runs inside this call here, so the caller must have its state ready before it
    // calls `Fetch`.
    if (std::optional<std::string> csv = ReadReplacement(name)) return receiver({true, std::move(csv)});
    if (source == Kind::Packaged) return receiver(FromPackage(name));
    Routine load = source == Kind::Web ? FromWeb(CommonFiles::GetFileURL(name), std::move(receiver))
                                       : FromBundle(name, std::move(receiver));
    JobManager::Required().Add(std::move(load), JobMethod::loadKey);
}

std::optional<std::string> ReadAtOnce(const std::string& name) {
    if (std::optional<std::string> csv = ReadReplacement(name)) return csv;
    const Kind source = ForMasters();
    if (source == Kind::Web) return std::nullopt;
    if (source == Kind::Packaged) return CommonFiles::GetFile(name);
    const std::optional<std::string> asset = AssetBundleManager::LoadAsset(name);
    // A file that cannot be unscrambled just yields nothing here; the fatal routine belongs to
    // `FromBundle`.
    return asset ? Unscramble(*asset) : std::nullopt;
}

}  // namespace Ombrisel2::TableSource
