#include "engine/render/SpriteAtlas.h"

#include <array>
#include <map>

#include "engine/base/RunStatic.h"
#include "engine/base/Strings.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2::SpriteAtlas {
namespace {

using Index = std::map<std::string, SpriteInfo, std::less<>>;

RunStatic<std::optional<Index>> index;

/// A line is the sprite's name, its sheet, four numbers each for the frame, ink, pixels and slice, and 1 when
/// the sprite has no see-through pixel.
void AddLine(Index& sprites, std::string_view line) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    std::array<float, 17> n{};
    if (cells.size() != 2 + n.size()) return;
    for (size_t i = 0; i < n.size(); ++i) n[i] = ParseFloat(cells[2 + i]).value_or(0);
    const auto rect = [&](int i) { return Rect{{n[i], n[i + 1]}, {n[i + 2], n[i + 3]}}; };
    sprites.emplace(cells[0], SpriteInfo{std::string(cells[0]),
                                         std::string(cells[1]),
                                         rect(0),
                                         rect(4),
                                         rect(8),
                                         {n[12], n[13], n[14], n[15]},
                                         n[16] == 1});
}

}  // namespace

const SpriteInfo* Find(std::string_view name) {
    if (!*index) {
        Index& sprites = index->emplace();
        const std::string text = Resources::Load("Atlases/index").value_or("");
        for (const std::string_view line : Split(text, '\n')) AddLine(sprites, line);
    }
    const auto found = (*index)->find(name);
    return found == (*index)->end() ? nullptr : &found->second;
}

}  // namespace Ombrisel2::SpriteAtlas
