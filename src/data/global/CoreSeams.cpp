/*
 * Fills the settings objects of the bundles, services, sound players and save access. Plain
 * values, such as addresses and flags, are read once here and stay as they were at that time. The
 * callbacks look the data up at each call instead, so they follow the current save and tables.
 */
#include "data/global/CoreSeams.h"

#include "core/bundle/AssetBundleManager.h"
#include "core/service/ServiceSettings.h"
#include "core/sound/SoundSettings.h"
#include "data/global/BinChecker.h"
#include "data/global/GlobalData.h"
#include "data/save/SaveFile.h"

namespace Ombrisel2 {
namespace {

OptionData Options() {
    // Until the root exists, the volumes are those of a default `OptionData`.
    return GlobalData::Exists() ? LiveSave().optionData : OptionData();
}

std::optional<std::string> MusicFile(int bgmId) {
    const BGMMaster* music = GlobalData::Exists() ? Masters().bgmMaster.Find(bgmId) : nullptr;
    return music ? std::optional(music->filename) : std::nullopt;
}

LoopPoints LoopPointsOf(const std::string& filename) {
    // The sound side knows a piece by its file name here, not its ID; a name that the table lacks
    // gets default loop points.
    const BGMMaster* music =
        GlobalData::Exists() ? FindBy(Masters().bgmMaster, &BGMMaster::filename, filename) : nullptr;
    return music ? LoopPoints{music->loopStart, music->loopEnd} : LoopPoints{};
}

}  // namespace

void ConnectCoreToData() {
    // Loaded directly, since `Settings()` needs a root that may not exist yet.
    const GlobalSetting setting = GlobalSetting::Load();
    *bundleSettings = {.packaged = setting.Release || setting.ForQelvara,
                       .assetServer = setting.assetServerUrl,
                       .onMasterUnreadable = [](const std::string& what) {
                           // With false, the notice stands for half a second before the game
                           // quits.
                           BinChecker::GameOver(false, fmt::format("the bundle of tables {}", what));
                       }};
    *serviceSettings = {
        .transferService = setting.transferUrl, .fileHost = setting.fileHostUrl, .adsGameId = setting.adsId};
    *soundSettings = {.bgmVolume = [] { return Options().bgmVolume; },
                      .seVolume = [] { return Options().seVolume; },
                      .musicFile = MusicFile,
                      .loopPoints = LoopPointsOf};
    *saveAccess = {
        .toBytes = [] { return SaveFile::Encode(LiveSave()); },
        .isValid = [](std::string_view bytes) { return SaveFile::Check(bytes) == SaveFile::Verdict::Good; },
        .adopt =
            [](std::string_view bytes) {
                return SaveFile::Adopt(bytes, "the saved game") == SaveFile::Verdict::Good;
            }};
}

}  // namespace Ombrisel2
