#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bundle/AssetBundle.h"
#include "core/screen/GameBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/RunStatic.h"

namespace Ombrisel2 {

/// What the bundle loader needs of the build's settings, and of the rooms above.
struct BundleSettings {
    /// Otherwise the bundles are downloaded.
    bool packaged = true;
    /// Scheme and host.
    std::string assetServer;
    /// The fatal data-error routine, for a game that is left without its tables; it gets the name of what
    /// could not be read.
    std::function<void(const std::string&)> onMasterUnreadable = [](const std::string&) {};
};

/// Set before the loader's first frame.
inline RunStatic<BundleSettings> bundleSettings;

/// Opens the bundles of music, sounds and tables, from the resources or from an asset server, and finds their
/// assets by file name, without folder or extension and in any case. Loading always ends.
class AssetBundleManager : public GameBehaviour<AssetBundleManager> {
public:
    /// For the loading display: the share of the download under way, which bundle of how many that is, and
    /// whether anything has to come over the network.
    float progress = 0;
    int currentAssetBundles = 0;
    int maxAssetBundles = 0;
    bool dispLoading = false;

    /// False when there is no loader.
    static bool isLoading() { return instance() && instance()->loading; }
    /// The asset server's folder for this platform.
    static std::string currentUrl();

    /// Each logs an error and gives nothing for an asset that is missing or unreadable.
    static std::optional<std::string> LoadAsset(const std::string& fileName);
    static std::optional<AudioClip> LoadAudioClip(const std::string& fileName);
    /// The same after a frame; `done` is called only with an asset.
    static Routine LoadAssetAsync(std::string fileName, std::function<void(std::string)> done);
    static Routine LoadAssetAsyncAudioClip(std::string fileName, std::function<void(AudioClip)> done);

    Routine Start() override;

private:
    struct BundleInfo {
        std::string filename;
        std::shared_ptr<const AssetBundle> assetBundle;
        /// Kept once its length has been read.
        std::optional<AudioClip> clip;
    };

    static BundleInfo* Find(const std::string& fileName);

    void PreloadAssetBundleForQelvarat();
    Routine PreloadRootBundle();
    Routine PreloadAssetBundle(std::string name);
    Routine CrcLoad();
    /// Downloads into the cache.
    Routine Download(std::string name, std::string url);
    void Register(const std::string& name, std::optional<AssetBundle> bundle);

    std::map<std::string, uint32_t> crcList;
    std::map<std::string, BundleInfo> filenameToUrl;
    bool loading = true;
    bool hasMaster = false;
};

}  // namespace Ombrisel2
