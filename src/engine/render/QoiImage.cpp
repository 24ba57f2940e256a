#include "engine/render/QoiImage.h"

#include <cstring>

#include <fmt/format.h>

#include "engine/base/Checksum.h"

namespace Ombrisel2 {
namespace {

constexpr size_t headerSize = 14;
/// Larger than any sheet, and small enough that a damaged header cannot ask for much memory.
constexpr uint32_t longestSide = 8192;

constexpr uint8_t opRgb = 0xfe;
constexpr uint8_t opRgba = 0xff;
constexpr uint8_t opIndex = 0x00;
constexpr uint8_t opDiff = 0x40;
constexpr uint8_t opLuma = 0x80;
constexpr uint8_t tagMask = 0xc0;
constexpr std::string_view endMarker{"\0\0\0\0\0\0\0\1", 8};
constexpr size_t checksumSize = 4;
/// The most pixels that one byte of the stream can give.
constexpr uint64_t longestRun = 62;

uint32_t BigEndian(const uint8_t* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

uint8_t Multiply(int color, int alpha) {
    return static_cast<uint8_t>((color * alpha + 127) / 255);
}

}  // namespace

QoiReading ReadQoi(std::string_view file) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    if (file.empty()) return {{}, "is empty"};
    if (file.size() < headerSize || file.substr(0, 4) != "qoif") return {{}, "is no picture"};
    const uint32_t width = BigEndian(bytes + 4);
    const uint32_t height = BigEndian(bytes + 8);
    const std::string size = fmt::format("{} by {} pixels", width, height);
    if (width == 0 || height == 0 || width > longestSide || height > longestSide)
        return {{}, fmt::format("has a damaged header, which gives {}", size)};
    const std::string ended = "ends before its " + size;
    // The build puts a checksum of all else after the stream, which is checked once the stream has been
    // followed, so that a file that is cut short says so.
    if (file.size() < headerSize + endMarker.size() + checksumSize) return {{}, ended};
    file = file.substr(0, file.size() - checksumSize);
    // A damaged header may claim many more pixels than the bytes that follow it can give.
    if (uint64_t{width} * height > (file.size() - headerSize) * longestRun) return {{}, ended};

    Image image(static_cast<int>(width), static_cast<int>(height));
    using Rgba = Image::Pixel;
    Rgba seen[64] = {};
    Rgba pixel{0, 0, 0, 255};
    size_t at = headerSize;
    int run = 0;
    for (Rgba& out : image.pixels) {
        if (run > 0) {
            --run;
        } else {
            if (at >= file.size()) return {{}, ended};
            const uint8_t op = bytes[at++];
            const size_t needs = op == opRgba ? 4 : op == opRgb ? 3 : (op & tagMask) == opLuma ? 1 : 0;
            if (file.size() - at < needs) return {{}, ended};
            if (op == opRgb) {
                std::memcpy(pixel.data(), bytes + at, 3);
            } else if (op == opRgba) {
                std::memcpy(pixel.data(), bytes + at, 4);
            } else if ((op & tagMask) == opIndex) {
                pixel = seen[op];
            } else if ((op & tagMask) == opDiff) {
                pixel[0] = static_cast<uint8_t>(pixel[0] + ((op >> 4) & 3) - 2);
                pixel[1] = static_cast<uint8_t>(pixel[1] + ((op >> 2) & 3) - 2);
                pixel[2] = static_cast<uint8_t>(pixel[2] + (op & 3) - 2);
            } else if ((op & tagMask) == opLuma) {
                const int green = (op & 0x3f) - 32;
                const uint8_t next = bytes[at];
                pixel[0] = static_cast<uint8_t>(pixel[0] + green + (next >> 4) - 8);
                pixel[1] = static_cast<uint8_t>(pixel[1] + green);
                pixel[2] = static_cast<uint8_t>(pixel[2] + green + (next & 0x0f) - 8);
            } else {
                run = op & 0x3f;
            }
            at += needs;
            seen[(pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % 64] = pixel;
        }
        const int alpha = pixel[3];
        out = alpha == 255 ? pixel
                           : Rgba{Multiply(pixel[0], alpha), Multiply(pixel[1], alpha),
                                  Multiply(pixel[2], alpha), pixel[3]};
    }
    // The end marker follows the last pixel. Anything else there means that the pixels were read out of
    // step with the stream, as after a header that was changed before its checksum was made.
    if (file.substr(at) != endMarker) {
        if (file.size() - at < endMarker.size()) return {{}, ended};
        const size_t extra = file.size() - at - endMarker.size();
        return {{}, fmt::format("holds {} byte{} more than its {} take", extra, extra == 1 ? "" : "s", size)};
    }
    if (Crc32(file) != BigEndian(bytes + file.size()))
        return {{}, "fails its checksum, so that a byte of it was changed"};
    return {std::move(image), ""};
}

Image DecodeQoi(std::string_view bytes) {
    return ReadQoi(bytes).image;
}

}  // namespace Ombrisel2
