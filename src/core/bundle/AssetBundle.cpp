#include "core/bundle/AssetBundle.h"

#include <algorithm>
#include <cstdint>

namespace Ombrisel2 {
namespace {

// A bundle is a zip archive whose entries are stored, not compressed, so that an asset is read where it lies.
// Only the parts of the format that such an archive uses are read; anything else is refused.
constexpr uint32_t directoryEndSignature = 0x06054b50;
constexpr uint32_t directoryEntrySignature = 0x02014b50;
constexpr uint32_t localHeaderSignature = 0x04034b50;
constexpr size_t directoryEndSize = 22;
constexpr size_t directoryEntrySize = 46;
constexpr size_t localHeaderSize = 30;
constexpr size_t longestArchiveComment = 0xffff;
/// A size or offset too large for the plain format, whose true value lies in an extension we do not read.
constexpr uint32_t extended = 0xffffffff;
constexpr uint16_t stored = 0;
constexpr uint16_t encryptedFlag = 1;

/// Little-endian numbers from a piece of an archive, read past its end as 0.
class Fields {
public:
    explicit Fields(std::string_view bytes) : bytes(bytes) {}

    uint32_t At(size_t offset, int width) const {
        uint32_t value = 0;
        for (int i = width - 1; i >= 0; --i) {
            const size_t at = offset + static_cast<size_t>(i);
            value = value << 8 | (at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0);
        }
        return value;
    }
    uint16_t Short(size_t offset) const { return static_cast<uint16_t>(At(offset, 2)); }
    uint32_t Long(size_t offset) const { return At(offset, 4); }

private:
    std::string_view bytes;
};

/// One asset's bytes, within its archive.
class EntrySource final : public ByteSource {
public:
    EntrySource(std::unique_ptr<ByteSource> archive, size_t start, size_t size)
        : archive(std::move(archive)), start(start), size(size) {}

    size_t Size() const override { return size; }
    size_t Read(size_t offset, std::span<char> into) override {
        if (offset >= size) return 0;
        return archive->Read(start + offset, into.first(std::min(into.size(), size - offset)));
    }

private:
    std::unique_ptr<ByteSource> archive;
    size_t start;
    size_t size;
};

/// The central directory's bytes, or nothing when the file does not end as an archive does.
std::optional<std::string> ReadDirectory(ByteSource& archive, size_t& entries) {
    const size_t tailSize = std::min(archive.Size(), directoryEndSize + longestArchiveComment);
    const std::optional<std::string> tail = archive.ReadString(archive.Size() - tailSize, tailSize);
    if (!tail || tail->size() < directoryEndSize) return std::nullopt;
    // The end record is the last one whose comment fits within the file.
    for (size_t at = tail->size() - directoryEndSize + 1; at-- > 0;) {
        const Fields end(std::string_view(*tail).substr(at));
        if (end.Long(0) != directoryEndSignature || at + directoryEndSize + end.Short(20) > tail->size())
            continue;
        const uint32_t size = end.Long(12);
        const uint32_t offset = end.Long(16);
        const size_t endOffset = archive.Size() - tailSize + at;
        const bool oneDisk = end.Short(4) == 0 && end.Short(6) == 0 && end.Short(8) == end.Short(10);
        if (!oneDisk || offset == extended || offset + size_t{size} > endOffset) return std::nullopt;
        entries = end.Short(10);
        return archive.ReadString(offset, size);
    }
    return std::nullopt;
}

}  // namespace

std::optional<AssetBundle> AssetBundle::Open(const std::filesystem::path& file) {
    const std::unique_ptr<ByteSource> archive = ByteSource::OpenFile(file);
    size_t count = 0;
    const std::optional<std::string> directory = archive ? ReadDirectory(*archive, count) : std::nullopt;
    if (!directory) return std::nullopt;

    AssetBundle bundle;
    bundle.file = file;
    size_t at = 0;
    for (size_t i = 0; i < count; ++i) {
        const Fields entry(std::string_view(*directory).substr(std::min(at, directory->size())));
        const size_t nameSize = entry.Short(28);
        const size_t next = at + directoryEntrySize + nameSize + entry.Short(30) + entry.Short(32);
        if (entry.Long(0) != directoryEntrySignature || next > directory->size()) return std::nullopt;
        std::string path = directory->substr(at + directoryEntrySize, nameSize);
        const bool readable = (entry.Short(8) & encryptedFlag) == 0 && entry.Short(10) == stored &&
                              entry.Long(20) == entry.Long(24) && entry.Long(20) != extended &&
                              entry.Long(42) != extended;
        // Of two entries with one name, the first is the one read, as its key is the first one kept.
        if (readable) bundle.entries.try_emplace(path, Entry{entry.Long(42), entry.Long(24)});
        bundle.assetPaths.push_back(std::move(path));
        at = next;
    }
    return bundle;
}

std::unique_ptr<ByteSource> AssetBundle::OpenAsset(const std::string& path) const {
    const auto found = entries.find(path);
    if (found == entries.end()) return nullptr;
    const auto [headerOffset, size] = found->second;
    std::unique_ptr<ByteSource> archive = ByteSource::OpenFile(file);
    const std::optional<std::string> header =
        archive ? archive->ReadString(headerOffset, localHeaderSize) : std::nullopt;
    if (!header) return nullptr;
    const Fields local(*header);
    // The local header's name and extra field may differ in length from the directory's.
    const size_t start = headerOffset + localHeaderSize + local.Short(26) + local.Short(28);
    // A damaged directory may claim any size, and a stored entry cannot be larger than its archive.
    if (local.Long(0) != localHeaderSignature || start > archive->Size() || size > archive->Size() - start)
        return nullptr;
    return std::make_unique<EntrySource>(std::move(archive), start, size);
}

std::optional<std::string> AssetBundle::ReadAsset(const std::string& path) const {
    const std::unique_ptr<ByteSource> source = OpenAsset(path);
    return source ? source->ReadString(0, source->Size()) : std::nullopt;
}

}  // namespace Ombrisel2
