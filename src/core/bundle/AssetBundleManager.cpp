/*
 * Opens bundles and indexes their assets in filenameToUrl, which the static loaders search
 * afterwards. Start takes one of two ways: packaged bundles are opened straight from the
 * resources, while downloaded ones go through the root's manifest, the CRC list and BundleCache.
 * Both ways end in Register, the one place that fills the index and notes whether the master
 * bundle opened. Once loading is over, Start reports a master that did not open.
 */
#include "core/bundle/AssetBundleManager.h"

#include <charconv>

#include "core/bundle/BundleCache.h"
#include "core/bundle/BundleFormat.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/net/Http.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2 {
namespace {

/// The platform's folder, and the name of the bundle that holds the manifest.
constexpr char rootName[] = "Android";
constexpr char masterName[] = "master";
// masterName stands here itself, not as a second literal, because PreloadAssetBundleForQelvarat
// compares the names by address.
constexpr const char* packagedNames[] = {"bgm", "se", masterName};
constexpr int cacheVersion = 1;
constexpr std::chrono::minutes downloadTimeLimit(2);

/// Makes an address new, so that no cache on the way answers for the server.
int64_t TimeStamp() {
    return Engine::Get().platform.clock().time_since_epoch().count();
}

std::string FreshUrl(const std::string& name) {
    return fmt::format("{}{}?Time={}", AssetBundleManager::currentUrl(), name, TimeStamp());
}

// Takes a decimal number that fills the whole text. Empty text, "12x" and 4294967296, which is one
// too large for 32 bits, all give nothing.
std::optional<uint32_t> ParseCrc(std::string_view text) {
    uint32_t crc = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), crc);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return crc;
}

std::vector<std::string> ReadManifest(const std::optional<AssetBundle>& root) {
    // The manifest is taken as the root's first asset, whatever its path. A root that did not
    // open, or has no assets, ends in the same error and an empty list, so no further bundles are
    // loaded.
    const std::optional<std::string> manifest =
        root && !root->AssetPaths().empty() ? root->ReadAsset(root->AssetPaths().front()) : std::nullopt;
    if (!manifest) {
        Log::Error("Cannot read the manifest of the asset bundles");
        return {};
    }
    std::vector<std::string> names;
    for (const std::string_view name : Words(*manifest)) {
        // The name becomes both a part of an address and a file name in the cache, so a bad one is
        // dropped here and the others still load.
        if (BundleCache::IsSafeName(name)) {
            names.emplace_back(name);
        } else {
            Log::Error("Bad assetbundle name {}", name);
        }
    }
    return names;
}

}  // namespace

std::string AssetBundleManager::currentUrl() {
    std::string base = bundleSettings->assetServer;
    if (!base.ends_with('/')) base += '/';
    return fmt::format("{}assetbundles/ombrisel2/develop/{}/", base, rootName);
}

std::optional<std::string> AssetBundleManager::LoadAsset(const std::string& fileName) {
    const BundleInfo* info = Find(fileName);
    std::optional<std::string> bytes = info ? info->assetBundle->ReadAsset(info->filename) : std::nullopt;
    if (bytes) return bytes;
    Log::Error("Error assetbundle {}", BundleFormat::LowerCase(fileName));
    // Only an asset that is indexed under the master bundle's folder counts as a lost table. A
    // name that Find does not know is merely logged.
    if (info && info->filename.starts_with(BundleFormat::AssetPrefix(masterName))) {
        bundleSettings->onMasterUnreadable(BundleFormat::LowerCase(fileName));
    }
    return std::nullopt;
}

std::optional<AudioClip> AssetBundleManager::LoadAudioClip(const std::string& fileName) {
    BundleInfo* info = Find(fileName);
    if (!info) {
        Log::TellOnce("the sound {} is in no sound bundle; it is not played", fileName);
        return std::nullopt;
    }
    // A clip is made on first use and kept in the index; a failed one stays empty, so the next
    // call tries again. The lambda holds its own share of the bundle, which therefore lives as
    // long as the lambda does.
    if (!info->clip) {
        info->clip = AudioClip::From(
            [bundle = info->assetBundle, path = info->filename] { return bundle->OpenAsset(path); },
            info->filename);
    }
    if (!info->clip) {
        Log::Error("Error assetbundle {}", BundleFormat::LowerCase(fileName));
        Log::TellOnce("the sound {} cannot be decoded; it is not played", info->filename);
    }
    return info->clip;
}

Routine AssetBundleManager::LoadAssetAsync(std::string fileName, std::function<void(std::string)> done) {
    co_yield NextFrame;
    if (std::optional<std::string> bytes = LoadAsset(fileName)) done(*std::move(bytes));
}

Routine AssetBundleManager::LoadAssetAsyncAudioClip(std::string fileName,
                                                    std::function<void(AudioClip)> done) {
    co_yield NextFrame;
    if (std::optional<AudioClip> clip = LoadAudioClip(fileName)) done(*std::move(clip));
}

Routine AssetBundleManager::Start() {
    if (bundleSettings->packaged) {
        PreloadAssetBundleForQelvarat();
    } else {
        co_yield PreloadRootBundle();
    }
    loading = false;
    if (!hasMaster) bundleSettings->onMasterUnreadable(masterName);
}

AssetBundleManager::BundleInfo* AssetBundleManager::Find(const std::string& fileName) {
    const std::string key = BundleFormat::LowerCase(fileName);
    if (instance()) {
        const auto found = instance()->filenameToUrl.find(key);
        // The pointer leads into the map itself, so LoadAudioClip can store its clip there. Later
        // insertions do not move a std::map's elements, but erasing this one would leave the
        // pointer dangling.
        if (found != instance()->filenameToUrl.end()) return &found->second;
    }
    Log::Error("Not found assetbundle data {}", key);
    return nullptr;
}

void AssetBundleManager::PreloadAssetBundleForQelvarat() {
    for (const char* name : packagedNames) {
        const std::string resource = fmt::format("Qelvarat/{}/{}", rootName, name);
        const auto file = Resources::Find(resource);
        std::optional<AssetBundle> bundle = file ? AssetBundle::Open(*file) : std::nullopt;
        // The master's has a fatal routine of its own; the sounds of another are left out, each named as it
        // is wanted.
        if (!bundle && name != masterName) {
            Log::Tell("the sound bundle {} is {}; its sounds are not played", resource,
                      file ? "damaged" : "missing");
        }
        Register(name, std::move(bundle));
    }
}

Routine AssetBundleManager::PreloadRootBundle() {
    // The same url must serve the cache and the download, as a copy counts only for the address it
    // was stored under. A second call of FreshUrl could carry another time, and the new copy would
    // not be found.
    const std::string url = FreshUrl(rootName);
    const BundleCache cache(rootName, url, cacheVersion);
    dispLoading |= !cache.HasCopy();
    // The CRC list has to be complete before the loop below, since PreloadAssetBundle looks its
    // bundle up there.
    co_yield CrcLoad();
    co_yield Download(rootName, url);

    const std::vector<std::string> names = ReadManifest(cache.Open(std::nullopt));
    maxAssetBundles = static_cast<int>(names.size());
    for (const std::string& name : names) {
        // Counted before the load, so that the display reads 1 of 3 while the first of three is
        // under way.
        ++currentAssetBundles;
        co_yield PreloadAssetBundle(name);
    }
}

Routine AssetBundleManager::PreloadAssetBundle(std::string name) {
    const std::string url = FreshUrl(name);
    const BundleCache cache(name, url, cacheVersion);
    if (!cache.HasCopy()) {
        dispLoading = true;
        co_yield Download(name, url);
    }
    // A bundle that the list does not name is opened without a CRC. Open gives nothing alike for a
    // failed download, a differing CRC and a broken archive, so the one retry below covers them
    // all.
    const auto listed = crcList.find(name);
    std::optional<AssetBundle> bundle =
        cache.Open(listed != crcList.end() ? std::optional(listed->second) : std::nullopt);
    if (!bundle) {
        // The list may be older than the bundle, so the second try goes without a CRC.
        co_yield Download(name, url);
        bundle = cache.Open(std::nullopt);
    }
    Register(name, std::move(bundle));
}

Routine AssetBundleManager::CrcLoad() {
    HttpResponse response;
    co_yield Http::Fetch(
        {.url = fmt::format("{}{}?Time=a{}", currentUrl(), BundleFormat::crcListName, TimeStamp())},
        response);
    // Loading goes on without the list; the bundles are then opened with no CRC to compare.
    if (!response.Failure().empty()) co_return;
    for (const std::string_view entry : Split(Trim(response.body), ',')) {
        const std::vector<std::string_view> halves = Split(entry, ':');
        // An entry such as "bgm:123" must have exactly two halves. If a name comes twice, emplace
        // keeps the first CRC.
        if (const std::optional<uint32_t> crc = halves.size() == 2 ? ParseCrc(halves[1]) : std::nullopt) {
            crcList.emplace(halves[0], *crc);
        } else {
            Log::Error("Bad entry in the crc list: {}", entry);
        }
    }
}

Routine AssetBundleManager::Download(std::string name, std::string url) {
    Log::Info("{}", name);
    progress = 0;
    HttpResponse response;
    co_yield Http::Fetch({.url = url, .timeLimit = downloadTimeLimit}, response,
                         [this](float share) { progress = share; });
    // Only a successful response reaches the cache. A failure is not returned to the caller, which
    // learns of it when the cache has nothing to open.
    if (response.Failure().empty()) {
        BundleCache(name, url, cacheVersion).Store(response.body);
    } else {
        Log::Warning("Cannot download {}: {}", name, response.Failure());
    }
}

void AssetBundleManager::Register(const std::string& name, std::optional<AssetBundle> bundle) {
    if (!bundle) return Log::Error("Cannot open assetbundle {}", name);
    hasMaster |= name == masterName;
    const auto shared = std::make_shared<const AssetBundle>(*std::move(bundle));
    for (const std::string& path : shared->AssetPaths()) {
        // The key drops folder and extension: "assets/assetbundles/bgm/Title.ogg" is found as
        // "title".
        const std::string key = BundleFormat::LowerCase(std::filesystem::path(path).stem());
        Log::Info("{}", key);
        // An existing key is not replaced, so the bundle registered first wins, and the order of
        // loading decides between assets of one name.
        if (!filenameToUrl.emplace(key, BundleInfo{path, shared}).second) {
            Log::Warning("Assetbundle {} repeats the key {}", name, key);
        }
    }
}

}  // namespace Ombrisel2
