#include "engine/render/SpriteAtlas.h"

#include <array>
#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/base/Strings.h"
#include "engine/scene/Resources.h"

namespace Ombrisel2::SpriteAtlas {
namespace {

struct Index {
    std::map<std::string, SpriteInfo, std::less<>> sprites;
    /// The sprites whose lines were told and left out.
    std::set<std::string, std::less<>> damaged;
};

constexpr const char* indexFile = "Atlases/index";

RunStatic<std::optional<Index>> index;

/// Far beyond any sheet or sprite, and within what a float holds to the unit.
constexpr float largest = 16384;

bool IsOrdered(const Rect& rect) {
    return rect.min.x <= rect.max.x && rect.min.y <= rect.max.y;
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// Why the numbers of a line cannot be drawn from, or empty when they can. Whether its pixels lie inside its
/// sheet is known once the sheet is decoded. Written so that a number that is not one fails too.
std::string CheckNumbers(const SpriteInfo& sprite) {
    const Rect huge{Vec2(-largest), Vec2(largest)};
    // A frame of no size would be scaled by its inverse to fit a box.
    const Rect& frame = sprite.frame;
    if (!(frame.min.x < frame.max.x && frame.min.y < frame.max.y) || !IsWithin(frame, huge)) {
        return fmt::format("its frame is no box within {} units", largest);
    }
    // A sliced sprite is drawn at the density of its pixels over its ink.
    if (!(sprite.ink.min.x < sprite.ink.max.x && sprite.ink.min.y < sprite.ink.max.y) ||
        !IsWithin(sprite.ink, frame)) {
        return "its ink is no box inside its frame";
    }
    if (!IsOrdered(sprite.pixels) || !IsWithin(sprite.pixels, {Vec2(0), Vec2(largest)})) {
        return fmt::format("its pixels are no box within {} of a sheet", largest);
    }
    const Vec4& slice = sprite.slice;
    const Vec2 size = frame.Size();
    const bool sliced = slice[0] >= 0 && slice[1] >= 0 && slice[2] >= 0 && slice[3] >= 0 &&
                        slice[0] + slice[2] <= size.x && slice[1] + slice[3] <= size.y;
    if (!sliced) return "its borders do not fit inside its frame";
    return "";
}

/// A line is the sprite's name, its sheet, four numbers each for the frame, ink, pixels and slice, and 1 when
/// the sprite has no see-through pixel. One that cannot be read or drawn from is told and left out, since
/// drawn from numbers that are not its own it would show a piece of another sprite.
void AddLine(Index& index, std::string_view line, int row) {
    if (line.empty()) return;
    const std::vector<std::string_view> cells = Split(line, '\t');
    std::array<float, 17> n{};
    const auto refuse = [&](std::string_view why) {
        Log::Tell("the resource {} cannot be used at line {}: {}; the sprite {} is not drawn", indexFile, row,
                  why, cells[0]);
        // Counted among the errors, and told once, above.
        Log::Record(Log::Level::Error,
                    fmt::format("Damaged sprite {} at line {} of {}", cells[0], row, indexFile));
        index.damaged.emplace(cells[0]);
    };
    if (cells.size() != 2 + n.size())
        return refuse(fmt::format("it has {} cells where a sprite has {}", cells.size(), 2 + n.size()));
    for (size_t i = 0; i < n.size(); ++i) {
        const std::optional<float> number = ParseFloat(cells[2 + i]);
        if (!number) return refuse(fmt::format("'{}' is no number", cells[2 + i]));
        n[i] = *number;
    }
    const auto rect = [&](int i) { return Rect{{n[i], n[i + 1]}, {n[i + 2], n[i + 3]}}; };
    SpriteInfo sprite{std::string(cells[0]),
                      std::string(cells[1]),
                      rect(0),
                      rect(4),
                      rect(8),
                      {n[12], n[13], n[14], n[15]},
                      n[16] == 1,
                      row};
    if (const std::string why = CheckNumbers(sprite); !why.empty()) return refuse(why);
    index.sprites.emplace(cells[0], std::move(sprite));
}

const Index& Sprites() {
    if (!*index) {
        Index& atlas = index->emplace();
        const std::optional<std::string> text = Resources::Load(indexFile);
        if (!text) Log::Tell("the resource {} is missing; no sprite is drawn", indexFile);
        int row = 0;
        const std::string lines = text.value_or("");
        for (const std::string_view line : Split(lines, '\n')) AddLine(atlas, line, ++row);
    }
    return **index;
}

}  // namespace

const SpriteInfo* Find(std::string_view name) {
    const auto& sprites = Sprites().sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

bool IsDamaged(std::string_view name) {
    return !Find(name) && Sprites().damaged.contains(name);
}

const SpriteInfo* FindOutside(std::string_view sheet, int width, int height) {
    const SpriteInfo* first = nullptr;
    for (const auto& [name, sprite] : Sprites().sprites) {
        const Rect& p = sprite.pixels;
        // Written so that a number that is not one fails it too.
        const bool inside = p.min.x >= 0 && p.min.y >= 0 && p.min.x <= p.max.x && p.min.y <= p.max.y &&
                            p.max.x <= static_cast<float>(width) && p.max.y <= static_cast<float>(height);
        if (!inside && sprite.sheet == sheet && (!first || sprite.row < first->row)) first = &sprite;
    }
    return first;
}

}  // namespace Ombrisel2::SpriteAtlas
