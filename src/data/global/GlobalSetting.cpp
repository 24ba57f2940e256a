#include "data/global/GlobalSetting.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2 {
namespace {

constexpr char resourcePath[] = "Param/GlobalSetting";

constexpr std::pair<const char*, bool GlobalSetting::*> flags[] = {
    {"UseOffline", &GlobalSetting::UseOffline},
    {"useSelectedLanguage", &GlobalSetting::useSelectedLanguage},
    {"dispAllField", &GlobalSetting::dispAllField},
    {"localAssetBundle", &GlobalSetting::localAssetBundle},
    {"masterAlwaysDownload", &GlobalSetting::masterAlwaysDownload},
    {"ForQelvara", &GlobalSetting::ForQelvara},
    {"UseDebugMenu", &GlobalSetting::UseDebugMenu},
    {"Release", &GlobalSetting::Release},
    {"loadTextMasterFromWeb", &GlobalSetting::loadTextMasterFromWeb},
    {"qoVer", &GlobalSetting::qoVer},
};

constexpr std::pair<const char*, std::string GlobalSetting::*> texts[] = {
    {"version", &GlobalSetting::version},
    {"hashKey", &GlobalSetting::hashKey},
    {"masterUrl", &GlobalSetting::masterUrl},
    {"assetServerUrl", &GlobalSetting::assetServerUrl},
    {"fileHostUrl", &GlobalSetting::fileHostUrl},
    {"transferUrl", &GlobalSetting::transferUrl},
    {"adsId", &GlobalSetting::adsId},
};

constexpr std::array linkNames{"PrivacyPolicy", "TermsOfService", "Survey",
                               "Contact",       "Review",         "QOPrivacyPolicy"};
constexpr std::array linkSets{"URLjp", "URLus"};

GlobalSetting::Links ReadLinks(pugi::xml_node set) {
    constexpr const auto& names = linkNames;
    static_assert(names.size() == ToInt(Define::URLType::Max));
    GlobalSetting::Links links;
    for (size_t i = 0; i < names.size(); ++i) links[i] = set.child_value(names[i]);
    return links;
}

Define::Language LanguageFor(SystemLanguage system) {
    switch (system) {
        case SystemLanguage::Japanese: return Define::Language::Japanese;
        case SystemLanguage::ChineseSimplified: return Define::Language::zh_cn;
        case SystemLanguage::ChineseTraditional: return Define::Language::zh_tw;
        default: return Define::Language::English;
    }
}

void ClearFlags(GlobalSetting& setting) {
    for (const auto& [name, flag] : flags) setting.*flag = false;
}

}  // namespace

GlobalSetting GlobalSetting::Load() {
    pugi::xml_document document;
    if (!document.load_string(Resources::Load(resourcePath).value_or("").c_str()))
        Log::Error("Cannot read {}", resourcePath);
    const pugi::xml_node root = document.document_element();

    GlobalSetting setting;
    for (const auto& [name, flag] : flags) setting.*flag = root.child(name).text().as_bool();
    for (const auto& [name, text] : texts) setting.*text = root.child_value(name);
    setting.URLjp = ReadLinks(root.child("URLjp"));
    setting.URLus = ReadLinks(root.child("URLus"));
    return setting;
}

std::vector<ResourceFault> GlobalSetting::FindUnknown() {
    const std::string source = Resources::Load(resourcePath).value_or("");
    pugi::xml_document document;
    if (!document.load_string(source.c_str())) return {};
    const auto isOneOf = [](std::string_view name, const auto& names) {
        return std::ranges::any_of(names, [&](const auto& each) { return name == std::string_view(each); });
    };
    const auto isSetting = [&](std::string_view name) {
        return std::ranges::any_of(flags, [&](const auto& flag) { return name == flag.first; }) ||
               std::ranges::any_of(texts, [&](const auto& text) { return name == text.first; }) ||
               isOneOf(name, linkSets);
    };
    std::vector<ResourceFault> unknown;
    const auto report = [&](const pugi::xml_node& node) {
        const auto offset = static_cast<std::ptrdiff_t>(std::min<size_t>(node.offset_debug(), source.size()));
        const int line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + offset, '\n'));
        unknown.emplace_back(std::string(resourcePath) + ".xml", line,
                             fmt::format("no setting is named <{}>", node.name()));
    };
    for (const pugi::xml_node& node : document.document_element().children()) {
        if (node.type() != pugi::node_element) continue;
        if (!isSetting(node.name())) report(node);
        if (!isOneOf(node.name(), linkSets)) continue;
        for (const pugi::xml_node& link : node.children()) {
            if (link.type() == pugi::node_element && !isOneOf(link.name(), linkNames)) report(link);
        }
    }
    return unknown;
}

void GlobalSetting::SetLanguage() {
    // A stored language that the game has no texts for would leave every label an error.
    const std::optional<int> stored = Preferences::GetInt(languagePreference);
    const bool isOffered = stored && *stored >= 0 && *stored <= ToInt(Define::Language::zh_tw);
    language = isOffered ? static_cast<Define::Language>(*stored)
                         : LanguageFor(Engine::Get().platform.systemLanguage);
}

void GlobalSetting::ReleaseFlag(bool carrierEdition) {
    ClearFlags(*this);
    Release = true;
    qoVer = carrierEdition;
}

void GlobalSetting::DebugFlag() {
    ClearFlags(*this);
    masterAlwaysDownload = true;
    UseDebugMenu = true;
}

void GlobalSetting::Overwrite(const GlobalSetting& source) {
    const std::string ownVersion = version;
    *this = source;
    version = ownVersion;
}

}  // namespace Ombrisel2
