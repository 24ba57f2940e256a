#include "engine/render/SpriteAtlas.h"

#include <array>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/base/Strings.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2::SpriteAtlas {
namespace {

using Index = std::map<std::string, SpriteInfo, std::less<>>;

constexpr const char* indexFile = "Atlases/index";

RunStatic<std::optional<Index>> index;

/// A line is the sprite's name, its sheet, four numbers each for the frame, ink, pixels and slice, and 1 when
/// the sprite has no see-through pixel. One that cannot be read is told and left out, since drawn from
/// numbers that are not its own it would show a piece of another sprite.
void AddLine(Index& sprites, std::string_view line, int row) {
    if (line.empty()) return;
    const std::vector<std::string_view> cells = Split(line, '\t');
    std::array<float, 17> n{};
    const auto refuse = [&](std::string_view why) {
        Log::Tell("the resource {} cannot be used at line {}: {}; the sprite {} is not drawn", indexFile, row,
                  why, cells[0]);
    };
    if (cells.size() != 2 + n.size())
        return refuse(fmt::format("it has {} cells where a sprite has {}", cells.size(), 2 + n.size()));
    for (size_t i = 0; i < n.size(); ++i) {
        const std::optional<float> number = ParseFloat(cells[2 + i]);
        if (!number) return refuse(fmt::format("'{}' is no number", cells[2 + i]));
        n[i] = *number;
    }
    const auto rect = [&](int i) { return Rect{{n[i], n[i + 1]}, {n[i + 2], n[i + 3]}}; };
    sprites.emplace(cells[0], SpriteInfo{std::string(cells[0]),
                                         std::string(cells[1]),
                                         rect(0),
                                         rect(4),
                                         rect(8),
                                         {n[12], n[13], n[14], n[15]},
                                         n[16] == 1,
                                         row});
}

const Index& Sprites() {
    if (!*index) {
        Index& sprites = index->emplace();
        const std::optional<std::string> text = Resources::Load(indexFile);
        if (!text) Log::Tell("the resource {} is missing; no sprite is drawn", indexFile);
        int row = 0;
        const std::string lines = text.value_or("");
        for (const std::string_view line : Split(lines, '\n')) AddLine(sprites, line, ++row);
    }
    return **index;
}

}  // namespace

const SpriteInfo* Find(std::string_view name) {
    const auto found = Sprites().find(name);
    return found == Sprites().end() ? nullptr : &found->second;
}

const SpriteInfo* FindOutside(std::string_view sheet, int width, int height) {
    const SpriteInfo* first = nullptr;
    for (const auto& [name, sprite] : Sprites()) {
        const Rect& p = sprite.pixels;
        // Written so that a number that is not one fails it too.
        const bool inside = p.min.x >= 0 && p.min.y >= 0 && p.min.x <= p.max.x && p.min.y <= p.max.y &&
                            p.max.x <= static_cast<float>(width) && p.max.y <= static_cast<float>(height);
        if (!inside && sprite.sheet == sheet && (!first || sprite.row < first->row)) first = &sprite;
    }
    return first;
}

}  // namespace Ombrisel2::SpriteAtlas
