/*
 * Gathers the names that exist, by kind, and the names that sources mention, with their places,
 * and compares the two at the end. Nothing is looked up while sources are being read, so a source
 * may name something that is defined later. Check therefore has to come after the last Define and
 * Require.
 */
#include "pack/content/References.h"

#include <stdexcept>

#include <fmt/ranges.h>
#include <pugixml.hpp>

#include "engine/base/Strings.h"
#include "pack/Command.h"

namespace Ombrisel2::Pack {

void References::Require(const Place& place, std::string kind, std::string name) {
    uses.push_back({place, std::move(kind), std::move(name)});
}

void References::DefineAssets(const std::filesystem::path& assets) {
    for (const auto& sheet : SourcesIn(assets / "art", ".svg")) DefineSprites(sheet);
    for (const auto& file : SourcesIn(assets / "templates", ".xml")) {
        // The folder and the extension are dropped: templates/Prefabs/Bgs/Bg01.xml is defined as
        // Prefabs/Bgs/Bg01.
        Define(Kind::layout, file.lexically_relative(assets / "templates").replace_extension().string());
    }
    // Unlike SourcesIn, this looks only at the folder itself, takes entries of whatever extension,
    // and throws when the folder is missing.
    for (const auto& file : std::filesystem::directory_iterator(assets / "sounds")) {
        Define(Kind::sound, file.path().stem().string());
    }
}

void References::DefineSprites(const std::filesystem::path& sheet) {
    pugi::xml_document document;
    if (!document.load_file(sheet.c_str())) Place{sheet}.Fail("is not well-formed XML");
    for (const pugi::xml_node symbol : document.child("svg").children("symbol")) {
        Define(Kind::sprite, symbol.attribute("id").value());
        for (const std::string_view alias : Words(symbol.attribute("data-alias").value())) {
            Define(Kind::sprite, std::string(alias));
        }
    }
}

void References::Check() const {
    std::vector<std::string> faults;
    for (const auto& [place, kind, name] : uses) {
        const auto names = defined.find(kind);
        if (names == defined.end() || names->second.contains(name)) continue;
        // The error is built for its text and not thrown, so one run reports each missing name.
        faults.push_back(
            SourceError(place.file, place.line, fmt::format("there is no {} {}", kind, name)).what());
    }
    if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
}

}  // namespace Ombrisel2::Pack
