#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace Ombrisel2 {
namespace {

// The layout of an Ogg page, whose header ends with the count of the segment sizes that follow it.
constexpr std::string_view pageMark = "OggS";
constexpr size_t granuleOffset = 6;
constexpr size_t sequenceOffset = 18;
constexpr size_t checksumOffset = 22;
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

/// The pages' own checksum: a CRC-32 whose bits run from the most significant, from 0, over the page with
/// its checksum's four bytes as 0.
uint32_t PageChecksum(std::string_view page) {
    static constexpr auto table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t byte = 0; byte < entries.size(); ++byte) {
            uint32_t entry = byte << 24;
            for (int bit = 0; bit < 8; ++bit) entry = entry << 1 ^ (entry & 0x80000000 ? 0x04c11db7 : 0);
            entries[byte] = entry;
        }
        return entries;
    }();
    uint32_t crc = 0;
    for (const char byte : page) crc = crc << 8 ^ table[(crc >> 24 ^ static_cast<uint8_t>(byte)) & 0xff];
    return crc;
}

/// Whether the bytes are one chain of whole pages, each with its checksum and the next number, so that no
/// byte of the sound was changed or lost on the way; a player would skip such a page, and be heard to.
bool PagesAreWhole(ByteSource& source) {
    uint32_t number = 0;
    size_t at = 0;
    for (; at < source.Size(); ++number) {
        const std::optional<std::string> header = source.ReadString(at, pageHeaderSize);
        if (!header || !header->starts_with(pageMark)) return false;
        const size_t segments = static_cast<uint8_t>((*header)[pageHeaderSize - 1]);
        const std::optional<std::string> sizes = source.ReadString(at + pageHeaderSize, segments);
        if (!sizes) return false;
        size_t size = pageHeaderSize + segments;
        for (const char segment : *sizes) size += static_cast<uint8_t>(segment);
        std::optional<std::string> page = source.ReadString(at, size);
        if (!page || LittleEndian<uint32_t>(*page, sequenceOffset) != number) return false;
        const auto checksum = LittleEndian<uint32_t>(*page, checksumOffset);
        page->replace(checksumOffset, sizeof(uint32_t), sizeof(uint32_t), '\0');
        if (PageChecksum(*page) != checksum) return false;
        at += size;
    }
    return at > 0;
}

}  // namespace

std::optional<AudioClip> AudioClip::From(Opener open, std::string name) {
    const std::unique_ptr<ByteSource> source = open();
    if (!source) return std::nullopt;
    const uint32_t rate = ReadSampleRate(*source);
    const std::optional<uint64_t> samples = ReadSampleCount(*source);
    if (rate == 0 || !samples || !PagesAreWhole(*source)) return std::nullopt;
    return AudioClip{std::move(open), static_cast<double>(*samples) / rate, std::move(name)};
}

std::optional<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    return From([file] { return ByteSource::OpenFile(file); }, file.string());
}

}  // namespace Ombrisel2
