#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/content/SourceLine.h"

namespace Ombrisel2::Pack {

/// What a reference can name besides the rows of a table, whose kind is the table's name.
namespace Kind {
inline constexpr char text[] = "text";
inline constexpr char sprite[] = "sprite";
/// By resource path, such as "Prefabs/Bgs/Bg01".
inline constexpr char layout[] = "template";
inline constexpr char sound[] = "sound";
}  // namespace Kind

/// Everything that exists and everything that is named, compared once all sources have been read.
class References {
public:
    void Define(const std::string& kind, std::string name) { defined[kind].insert(std::move(name)); }
    void Require(const Place& place, std::string kind, std::string name);

    /// Defines the sprites, templates and sounds of an assets folder.
    void DefineAssets(const std::filesystem::path& assets);

    /// Fails with a line for each reference to nothing. A kind of which nothing is defined is not checked.
    void Check() const;

private:
    struct Use {
        Place place;
        std::string kind;
        std::string name;
    };

    void DefineSprites(const std::filesystem::path& sheet);

    std::map<std::string, std::set<std::string>> defined;
    std::vector<Use> uses;
};

}  // namespace Ombrisel2::Pack
