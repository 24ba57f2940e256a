#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace Ombrisel2 {
namespace {

// The layout of an Ogg page, whose header ends with the count of the segment sizes that follow it.
constexpr std::string_view pageMark = "OggS";
constexpr size_t granuleOffset = 6;
constexpr size_t pageHeaderSize = 27;
constexpr size_t largestPage = pageHeaderSize + 255 + 255 * 255;

// The first page has one segment, the Vorbis identification header.
constexpr std::string_view vorbisMark = "\x01vorbis";
constexpr size_t vorbisOffset = pageHeaderSize + 1;
constexpr size_t rateOffset = vorbisOffset + 12;

template <class Number>
Number LittleEndian(std::string_view bytes, size_t offset) {
    Number value = 0;
    for (size_t i = sizeof(Number); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

/// 0 when the bytes do not begin as Ogg Vorbis does.
uint32_t ReadSampleRate(ByteSource& source) {
    const std::optional<std::string> head = source.ReadString(0, rateOffset + sizeof(uint32_t));
    if (!head || !head->starts_with(pageMark) || !head->substr(vorbisOffset).starts_with(vorbisMark))
        return 0;
    return LittleEndian<uint32_t>(*head, rateOffset);
}

bool IsExactlyOnePage(std::string_view bytes) {
    if (bytes.size() < pageHeaderSize) return false;
    const size_t segments = static_cast<uint8_t>(bytes[pageHeaderSize - 1]);
    size_t size = pageHeaderSize + segments;
    for (const char segment : bytes.substr(pageHeaderSize, segments)) size += static_cast<uint8_t>(segment);
    return size == bytes.size();
}

/// The last page's granule position is the length in samples.
std::optional<uint64_t> ReadSampleCount(ByteSource& source) {
    const size_t size = std::min(source.Size(), largestPage);
    const std::string tail = source.ReadString(source.Size() - size, size).value_or("");
    for (size_t at = tail.find(pageMark); at != tail.npos; at = tail.find(pageMark, at + 1)) {
        const std::string_view page = std::string_view(tail).substr(at);
        if (IsExactlyOnePage(page)) return LittleEndian<uint64_t>(page, granuleOffset);
    }
    return std::nullopt;
}

}  // namespace

std::optional<AudioClip> AudioClip::From(Opener open, std::string name) {
    const std::unique_ptr<ByteSource> source = open();
    if (!source) return std::nullopt;
    const uint32_t rate = ReadSampleRate(*source);
    const std::optional<uint64_t> samples = ReadSampleCount(*source);
    if (rate == 0 || !samples) return std::nullopt;
    return AudioClip{std::move(open), static_cast<double>(*samples) / rate, std::move(name)};
}

std::optional<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    return From([file] { return ByteSource::OpenFile(file); }, file.string());
}

}  // namespace Ombrisel2
