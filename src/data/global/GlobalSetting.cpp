/*
 * Reads the build's settings from one XML resource and reports element names that it does not
 * know. Tables pair each element name with a member, and loading, checking and clearing all walk
 * them, so that the three agree. The language is not among them: `Load` leaves it at its default,
 * and `SetLanguage` chooses it afterwards. The presets at the end change flags in memory and write
 * nothing back.
 */
#include "data/global/GlobalSetting.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/layout/Element.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2 {
namespace {

constexpr char resourcePath[] = "Param/GlobalSetting";

// A new flag needs its entry here. Without one it is never read from the file, `FindUnknown`
// reports its element, and the presets do not clear it.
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

// The order must follow `Define::URLType`, as `ReadLinks` uses the position as the index. The
// assertion there checks the number of names, not their order.
constexpr std::array linkNames{"PrivacyPolicy", "TermsOfService", "Survey",
                               "Contact",       "Review",         "QOPrivacyPolicy"};
constexpr std::array linkSets{"URLjp", "URLus"};

GlobalSetting::Links ReadLinks(pugi::xml_node set) {
    static_assert(linkNames.size() == ToInt(Define::URLType::Max));
    GlobalSetting::Links links;
    // A link that the file leaves out becomes an empty string, which `OpenURL` takes as nothing to
    // open.
    for (size_t i = 0; i < linkNames.size(); ++i) links[i] = set.child_value(linkNames[i]);
    return links;
}

Define::Language LanguageFor(SystemLanguage system) {
    switch (system) {
        case SystemLanguage::Japanese: return Define::Language::Japanese;
        case SystemLanguage::ChineseSimplified: return Define::Language::zh_cn;
        case SystemLanguage::ChineseTraditional: return Define::Language::zh_tw;
        // Every other system language starts in English, even French or German, which have
        // enumerators of their own.
        default: return Define::Language::English;
    }
}

// Texts, links and the language stay as they are.
void ClearFlags(GlobalSetting& setting) {
    for (const auto& [name, flag] : flags) setting.*flag = false;
}

}  // namespace

GlobalSetting GlobalSetting::Load() {
    pugi::xml_document document;
    // A missing resource is parsed as an empty string, which fails as well, so both cases are
    // logged here. Loading then goes on: pugixml answers lookups on an empty node with false or an
    // empty string.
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
    // The start check has read the file already, and told of it if it cannot be.
    const std::optional<Element> root = Element::Load(resourcePath);
    // No faults are returned for an unreadable file, so an empty list does not prove that it was
    // read.
    if (!root) return {};
    const auto isOneOf = [](std::string_view name, const auto& names) {
        return std::ranges::any_of(names, [&](const auto& each) { return name == std::string_view(each); });
    };
    const auto isSetting = [&](std::string_view name) {
        return std::ranges::any_of(flags, [&](const auto& flag) { return name == flag.first; }) ||
               std::ranges::any_of(texts, [&](const auto& text) { return name == text.first; }) ||
               isOneOf(name, linkSets);
    };
    std::vector<ResourceFault> unknown;
    const auto report = [&](const Element& node) {
        unknown.emplace_back(node.file, node.line, fmt::format("no setting is named <{}>", node.tag));
    };
    for (const Element& node : root->children) {
        if (!isSetting(node.tag)) report(node);
        // Only the two link sets have children to check. An unknown element is reported once,
        // without what lies in it.
        if (!isOneOf(node.tag, linkSets)) continue;
        for (const Element& link : node.children) {
            if (!isOneOf(link.tag, linkNames)) report(link);
        }
    }
    return unknown;
}

void GlobalSetting::SetLanguage() {
    // A stored language that the game has no texts for would leave every label an error.
    const std::optional<int> stored = Preferences::GetInt(languagePreference);
    // The range relies on the order of the enumerators: 0 to 3, Japanese to zh_tw, are accepted,
    // while a stored 4 (fr) or -1 falls back to the system's language.
    const bool isOffered = stored && *stored >= 0 && *stored <= ToInt(Define::Language::zh_tw);
    language = isOffered ? static_cast<Define::Language>(*stored)
                         : LanguageFor(Engine::Get().platform.systemLanguage);
}

void GlobalSetting::ReleaseFlag(bool carrierEdition) {
    // Clearing comes first, so that no flag from the file, such as the debug menu, survives into
    // the preset.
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
    // The assignment replaces every member, the language included, so the version has to be set
    // aside before it.
    const std::string ownVersion = version;
    *this = source;
    version = ownVersion;
}

}  // namespace Ombrisel2
