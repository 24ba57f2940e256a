/*
 * Checks that a sheet of SVG symbols packed into an atlas comes back as the same pixels, and that
 * a damaged atlas is refused. The fixture packs one small sheet into a temporary folder, which
 * gives a QOI image and a text list of sprites. One test draws the symbols again and compares them
 * with the cells that the list points to. The other spoils the bytes of the image in one way at a
 * time and expects no pixels, and a reason, from each.
 */
#include <gmock/gmock.h>

#include "engine/backend/ImageFile.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/render/QoiImage.h"
#include "pack/Command.h"
#include "pack/art/ArtCommands.h"
#include "pack/art/SvgSheet.h"
#include "pilot/TemporaryFolder.h"

namespace Ombrisel2::Pack {
namespace {

// Both symbols of the sheet paint with url(#dusk), which they get from here: the sheet defines no
// gradient of its own, so it cannot be drawn as intended without the palette.
constexpr std::string_view palette = R"svg(<svg xmlns="http://www.w3.org/2000/svg"><defs>
  <linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#43385e"/><stop offset="1" stop-color="#f0c080"/></linearGradient>
</defs></svg>)svg";

// A filled box, and a soft shape with runs, fine gradients and every level of alpha.
constexpr std::string_view sheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="Box" viewBox="0 0 20 12"><rect width="20" height="12" fill="url(#dusk)"/></symbol>
  <symbol id="Glow" viewBox="0 0 30 30">
    <circle cx="15" cy="15" r="12" fill="url(#dusk)" opacity="0.6" stroke="#ff2040" stroke-width="3"/>
    <rect x="2" y="2" width="6" height="26" fill="#1020ff" opacity="0.3"/>
  </symbol>
</svg>)svg";

/// Packs the sheet above into a folder of its own.
class ArtPack : public testing::Test {
protected:
    ArtPack() {
        // Both sources have to be on disk before PackSheet reads them. The folder member is
        // already built when this body runs.
        WriteOutput(path("palette.svg"), palette);
        WriteOutput(path("Sheet.svg"), sheet);
        PackSheet({path("Sheet.svg"), path("palette.svg"), "Atlases/Sheet", path("Sheet.qoi"),
                   path("Sheet.sprites")});
    }
    std::string path(const char* name) const { return (folder.path / name).string(); }

    const TemporaryFolder folder;
};

TEST_F(ArtPack, TheAtlasDecodesToTheDrawingsAndMarksTheOpaqueSprites) {
    const Image atlas = ReadImageFile(path("Sheet.qoi"));
    ASSERT_FALSE(atlas.pixels.empty()) << "the game cannot read the atlas";
    std::map<std::string, std::vector<std::string_view>> cells;
    // The cells hold views into this text, so it must outlive them.
    const std::string list = ReadSource(path("Sheet.sprites"));
    for (const std::string_view line : Split(Trim(list), '\n')) {
        // The third field between bars holds the sprite's values, parted by tabs. Value 0 is the
        // name by which a drawing finds its row.
        const std::vector<std::string_view> row = Split(Split(line, '|').at(2), '\t');
        cells[std::string(row.at(0))] = row;
    }
    for (const Drawing& drawing : DrawSheet(path("Sheet.svg"), path("palette.svg"))) {
        const std::vector<std::string_view>& row = cells.at(drawing.names.front());
        ASSERT_EQ(row.size(), 19u);
        // The Box is one filled rectangle over its whole view and counts as opaque; the Glow has
        // empty corners and soft alpha.
        EXPECT_EQ(row[18], drawing.names.front() == "Box" ? "1" : "0") << drawing.names.front();
        // Where the ink begins in the drawing and in the atlas; the drawing's order is blue, green, red.
        const Vec2 inkMin(ParseFloat(row[6]).value() * drawing.image.width / drawing.viewBox.Size().x,
                          -ParseFloat(row[9]).value() * drawing.image.height / drawing.viewBox.Size().y);
        // The ratio of the two sizes has turned view box units into pixels, and y changed its sign
        // because the list counts it upwards: at 2 pixels a unit, -3 is pixel row 6. Rounding
        // removes the small error of the division.
        const glm::ivec2 from = glm::round(inkMin);
        const glm::ivec2 to(ParseInt(row[10]).value(), ParseInt(row[11]).value());
        const glm::ivec2 end(ParseInt(row[12]).value(), ParseInt(row[13]).value());
        int worst = 0;
        // The cell runs from its first pixel up to, but not including, end.
        for (int y = 0; y < end.y - to.y; ++y) {
            for (int x = 0; x < end.x - to.x; ++x) {
                const Image::Pixel& drawn = drawing.image.At(from.x + x, from.y + y);
                const Image::Pixel& packed = atlas.At(to.x + x, to.y + y);
                for (const auto [a, b] : {std::pair{0, 2}, std::pair{1, 1}, std::pair{2, 0}, std::pair{3, 3}})
                    worst = std::max(worst, std::abs(packed[a] - drawn[b]));
            }
        }
        // Unmultiplying and multiplying again may round a colour by a step.
        EXPECT_LE(worst, 1) << drawing.names.front();
    }
}

// Flips one bit, so the byte is sure to differ from what it was. Taking the bytes by value leaves
// the caller's copy whole.
std::string ChangedAt(std::string bytes, size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
    return bytes;
}

TEST_F(ArtPack, ADamagedAtlasDecodesToNothing) {
    const std::string good = Files::Read(path("Sheet.qoi")).value();
    const Image whole = DecodeQoi(good);
    // If the undamaged atlas did not decode either, the cases below would prove nothing.
    ASSERT_GT(whole.width, 0);

    const auto withSides = [&](uint32_t width, uint32_t height) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i) {
            // QOI keeps the width in bytes 4 to 7 and the height in bytes 8 to 11, highest byte
            // first, so 100'000 becomes 0, 1, 134, 160.
            bytes[4 + i] = static_cast<char>(width >> (24 - 8 * i));
            bytes[8 + i] = static_cast<char>(height >> (24 - 8 * i));
        }
        return bytes;
    };
    // Cutting at 14 leaves just the QOI header, and cutting 4 from the end takes away the
    // checksum.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"header only", good.substr(0, 14)},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"another format", "\x89PNG" + good.substr(4)},
        {"no width", withSides(0, whole.height)},
        {"too large to be a sheet", withSides(100'000, 100'000)},
        {"more pixels than it holds", withSides(whole.width, whole.height + 1)},
        {"fewer pixels than it holds", withSides(whole.width, whole.height - 1)},
        {"bytes after its end", good + "more"},
        {"no checksum", good.substr(0, good.size() - 4)},
        {"a colour changed", ChangedAt(good, good.size() / 2)},
        {"a checksum changed", ChangedAt(good, good.size() - 1)},
    };
    for (const auto& [what, bytes] : damaged) {
        const QoiReading read = ReadQoi(bytes);
        EXPECT_TRUE(read.image.pixels.empty()) << what;
        EXPECT_NE(read.fault, "") << what;
    }
}

}  // namespace
}  // namespace Ombrisel2::Pack
