#include "pack/art/ArtCommands.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/base/Checksum.h"
#include "engine/base/Strings.h"
#include "pack/art/SvgSheet.h"

namespace Ombrisel2::Pack {
namespace {

using Point = glm::ivec2;

/// The game halves an atlas twice, so sprites lie on a grid of this many pixels, with as many around each.
constexpr int gutter = 4;
constexpr int largestAtlas = 2048;

int RoundUp(int pixels) {
    return (pixels + gutter - 1) / gutter * gutter;
}

/// The part of a drawing that is kept, and its place in the atlas.
struct Piece {
    const Drawing* drawing;
    Point min, max;
    Point place{0};

    Point Footprint() const { return Point(RoundUp(max.x - min.x), RoundUp(max.y - min.y)) + 2 * gutter; }
};

Piece InkedPart(const Drawing& drawing) {
    const Image& image = drawing.image;
    const Point size(image.width, image.height);
    Point min = size, max(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (image.At(x, y)[3] == 0) continue;
            min = glm::min(min, Point(x, y));
            max = glm::max(max, Point(x, y) + 1);
        }
    }
    if (max.x == 0) return {&drawing, Point(0), Point(1)};
    // A clear rim stays, so that filtering fades out the edge.
    return {&drawing, glm::max(min - gutter, 0), glm::min(max + gutter, size)};
}

/// Sets the pieces on shelves of that width, and gives the size that they take.
Point Arrange(std::vector<Piece>& pieces, int width) {
    Point cursor(0), size(0);
    for (Piece& piece : pieces) {
        if (cursor.x + piece.Footprint().x > width) cursor = {0, size.y};
        piece.place = cursor + gutter;
        size = glm::max(size, cursor + piece.Footprint());
        cursor.x += piece.Footprint().x;
    }
    return size;
}

Point ArrangeTightly(std::vector<Piece>& pieces) {
    std::ranges::stable_sort(pieces, std::greater(), [](const Piece& piece) { return piece.Footprint().y; });
    int bestWidth = largestAtlas;
    double leastCost = INFINITY;
    for (int width = 64; width <= largestAtlas; width += 32) {
        const Point size = Arrange(pieces, width);
        // Tall atlases are charged extra, since they waste the game's shared pages.
        const double cost = static_cast<double>(size.x) * size.y + 0.25 * size.y * size.y;
        if (size.y > largestAtlas || cost >= leastCost) continue;
        leastCost = cost;
        bestWidth = width;
    }
    return Arrange(pieces, bestWidth);
}

/// The gutter repeats the piece's edge, so that a picture which fills its box keeps a hard edge.
void Paste(const Piece& piece, Image& atlas) {
    const Point end = piece.Footprint() - gutter;
    for (int y = -gutter; y < end.y; ++y) {
        for (int x = -gutter; x < end.x; ++x) {
            const Point from = glm::clamp(piece.min + Point(x, y), piece.min, piece.max - 1);
            atlas.At(piece.place.x + x, piece.place.y + y) = piece.drawing->image.At(from.x, from.y);
        }
    }
}

/// The sheet in the "quite OK" image format, which the game decodes several times faster than a PNG. Its
/// colours are stored unmultiplied, as in a PNG, so that loading is the same for both. After the format's
/// end marker come four bytes that the format does not have: the CRC-32 of all before them, big-endian.
std::string EncodeQoi(const Image& image) {
    std::string bytes = "qoif";
    for (const uint32_t side : {static_cast<uint32_t>(image.width), static_cast<uint32_t>(image.height)}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xff);
    }
    bytes += {4, 0};
    const auto put = [&](std::initializer_list<int> values) {
        for (const int value : values) bytes += static_cast<char>(value);
    };
    using Rgba = std::array<uint8_t, 4>;
    std::array<Rgba, 64> seen{};
    Rgba previous{0, 0, 0, 255};
    int run = 0;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        // The drawing library's order is blue, green, red and alpha, with the colours multiplied by alpha.
        const Image::Pixel& from = image.pixels[i];
        const int alpha = from[3];
        const auto unmultiply = [&](int value) {
            return alpha ? std::min(255, (value * 255 + alpha / 2) / alpha) : 0;
        };
        const Rgba pixel{static_cast<uint8_t>(unmultiply(from[2])), static_cast<uint8_t>(unmultiply(from[1])),
                         static_cast<uint8_t>(unmultiply(from[0])), static_cast<uint8_t>(alpha)};
        if (pixel == previous) {
            if (++run == 62 || i + 1 == image.pixels.size()) put({0xc0 | (run - 1)}), run = 0;
            continue;
        }
        if (run > 0) put({0xc0 | (run - 1)}), run = 0;
        const int slot = (pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % 64;
        if (seen[slot] == pixel) {
            put({slot});
        } else if (seen[slot] = pixel; pixel[3] != previous[3]) {
            put({0xff, pixel[0], pixel[1], pixel[2], pixel[3]});
        } else {
            const auto change = [&](int channel) {
                return static_cast<int>(
                    static_cast<int8_t>(static_cast<uint8_t>(pixel[channel] - previous[channel])));
            };
            const int red = change(0), green = change(1), blue = change(2);
            const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
            if (within(red, -2, 1) && within(green, -2, 1) && within(blue, -2, 1)) {
                put({0x40 | (red + 2) << 4 | (green + 2) << 2 | (blue + 2)});
            } else if (within(green, -32, 31) && within(red - green, -8, 7) && within(blue - green, -8, 7)) {
                put({0x80 | (green + 32), (red - green + 8) << 4 | (blue - green + 8)});
            } else {
                put({0xfe, pixel[0], pixel[1], pixel[2]});
            }
        }
        previous = pixel;
    }
    put({0, 0, 0, 0, 0, 0, 0, 1});
    // The game's own addition: a checksum of all before it, so that a changed byte is found.
    const uint32_t checksum = Crc32(bytes);
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(checksum >> shift & 0xff);
    return bytes;
}

/// A drawing with no see-through pixel hides whatever lies under it.
bool IsOpaque(const Image& image) {
    return std::ranges::all_of(image.pixels, [](const auto& pixel) { return pixel[3] == 255; });
}

/// The numbers of a sprite's line in the index: frame and ink in units with y up, pixels, slice, and 1 for an
/// opaque sprite.
std::string Describe(const Piece& piece) {
    const Drawing& drawing = *piece.drawing;
    const Vec2 unitsPerPixel = drawing.viewBox.Size() / Vec2(drawing.image.width, drawing.image.height);
    const auto upright = [](Vec2 min, Vec2 max) {
        return fmt::format("{}\t{}\t{}\t{}", min.x, -max.y, max.x, -min.y);
    };
    const auto inUnits = [&](Point pixel) { return drawing.viewBox.min + Vec2(pixel) * unitsPerPixel; };
    const Point end = piece.place + piece.max - piece.min;
    const Vec4& slice = drawing.slice;
    return fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}",
                       upright(drawing.viewBox.min, drawing.viewBox.max),
                       upright(inUnits(piece.min), inUnits(piece.max)), piece.place.x, piece.place.y, end.x,
                       end.y, slice[0], slice[1], slice[2], slice[3], IsOpaque(drawing.image) ? 1 : 0);
}

}  // namespace

void PackSheet(const Arguments& arguments) {
    const std::string& source = arguments[0];
    const std::vector<Drawing> drawings = DrawSheet(source, arguments[1]);
    std::vector<Piece> pieces;
    std::ranges::transform(drawings, std::back_inserter(pieces), InkedPart);
    const Point size = ArrangeTightly(pieces);
    if (size.y > largestAtlas)
        throw SourceError(source, 1, "its sprites do not fit one atlas; split the sheet");

    Image atlas(size.x, size.y);
    std::string list;
    for (const Piece& piece : pieces) {
        Paste(piece, atlas);
        for (const std::string& name : piece.drawing->names) {
            list += fmt::format("{}|{}|{}\t{}\t{}\n", source, piece.drawing->line, name, arguments[2],
                                Describe(piece));
        }
    }
    WriteOutput(arguments[3], EncodeQoi(atlas));
    WriteOutput(arguments[4], list);
}

void PackIndex(const Arguments& arguments) {
    std::map<std::string, std::string> sourceOfName;
    std::string index;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string list = ReadSource(arguments[i]);
        for (const std::string_view line : Split(Trim(list), '\n')) {
            // A line of a list is the source, the line in it, and the line for the index.
            const std::vector<std::string_view> cells = Split(line, '|');
            const auto [first, isNew] = sourceOfName.emplace(Split(cells.at(2), '\t').front(), cells[0]);
            if (!isNew) {
                throw SourceError(cells[0], ParseInt(cells[1]).value_or(1),
                                  fmt::format("the sprite {} is also in {}", first->first, first->second));
            }
            index.append(cells[2]).append("\n");
        }
    }
    WriteOutput(arguments[0], index);
}

}  // namespace Ombrisel2::Pack
