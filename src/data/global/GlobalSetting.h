#pragma once

#include <string>
#include <vector>

#include "core/util/EnumArray.h"
#include "data/global/Define.h"
#include "engine/base/ResourceFault.h"

namespace Ombrisel2 {

/// The settings of a build, from the resource "Param/GlobalSetting", which also explains them.
struct GlobalSetting {
    using Links = EnumArray<Define::URLType, std::string>;

    /// The key of the stored preference.
    static constexpr char languagePreference[] = "Language";

    bool UseOffline = false;
    Define::Language language = Define::Language::English;
    bool useSelectedLanguage = false;
    bool dispAllField = false;
    bool localAssetBundle = false;
    bool masterAlwaysDownload = false;
    bool ForQelvara = false;
    bool UseDebugMenu = false;
    bool Release = false;
    bool loadTextMasterFromWeb = false;
    bool qoVer = false;
    std::string version;

    std::string hashKey;
    std::string masterUrl;
    std::string assetServerUrl;
    std::string fileHostUrl;
    std::string transferUrl;
    std::string adsId;
    Links URLjp;
    Links URLus;

    /// The packaged settings. When they cannot be read, that is logged and all is off.
    static GlobalSetting Load();
    /// The settings of the file that no setting is named after, each with its line: a misspelt name would
    /// be read as left out, which turns a flag off. The file's own faults are the start check's.
    static std::vector<ResourceFault> FindUnknown();

    /// Takes the player's stored choice, or else the system's language.
    void SetLanguage();

    /// The presets of a shipped build and of a development build.
    void ReleaseFlag(bool carrierEdition);
    void DebugFlag();
    /// Copies everything but the version.
    void Overwrite(const GlobalSetting& source);
};

}  // namespace Ombrisel2
