#include "core/bundle/AssetBundle.h"

#include <cstdio>

#include <zip.h>

namespace Ombrisel2 {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Archive OpenArchive(const std::filesystem::path& file) {
    return {zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard};
}

class EntrySource final : public ByteSource {
public:
    EntrySource(Archive archive, Entry entry, size_t size)
        : archive(std::move(archive)), entry(std::move(entry)), size(size) {}

    size_t Size() const override { return size; }
    size_t Read(size_t offset, std::span<char> into) override {
        if (offset >= size || zip_fseek(entry.get(), static_cast<zip_int64_t>(offset), SEEK_SET) != 0)
            return 0;
        const zip_int64_t read = zip_fread(entry.get(), into.data(), std::min(into.size(), size - offset));
        return read < 0 ? 0 : static_cast<size_t>(read);
    }

private:
    Archive archive;
    Entry entry;
    size_t size;
};

}  // namespace

std::optional<AssetBundle> AssetBundle::Open(const std::filesystem::path& file) {
    const Archive archive = OpenArchive(file);
    if (!archive) return std::nullopt;
    AssetBundle bundle;
    bundle.file = file;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        if (const char* path = zip_get_name(archive.get(), i, 0)) bundle.assetPaths.emplace_back(path);
    }
    return bundle;
}

std::unique_ptr<ByteSource> AssetBundle::OpenAsset(const std::string& path) const {
    Archive archive = OpenArchive(file);
    zip_stat_t facts;
    if (!archive || zip_stat(archive.get(), path.c_str(), 0, &facts) != 0) return nullptr;
    // A damaged directory may claim any size, and a stored entry cannot be larger than its archive.
    std::error_code error;
    if (facts.comp_method != ZIP_CM_STORE || facts.size > std::filesystem::file_size(file, error))
        return nullptr;
    Entry entry(zip_fopen_index(archive.get(), facts.index, 0), zip_fclose);
    if (!entry) return nullptr;
    return std::make_unique<EntrySource>(std::move(archive), std::move(entry), facts.size);
}

std::optional<std::string> AssetBundle::ReadAsset(const std::string& path) const {
    const std::unique_ptr<ByteSource> source = OpenAsset(path);
    return source ? source->ReadString(0, source->Size()) : std::nullopt;
}

}  // namespace Ombrisel2
