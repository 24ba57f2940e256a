/*
 * Serves any byte range of a file through one stream that stays open and is repositioned by each
 * read.
 */
#include "engine/base/ByteSource.h"

#include <fstream>

namespace Ombrisel2 {
namespace {

class FileSource final : public ByteSource {
public:
    FileSource(std::ifstream stream, size_t size) : stream(std::move(stream)), size(size) {}

    // The size is measured at opening, and does not follow a file that grows later.
    size_t Size() const override { return size; }
    size_t Read(size_t offset, std::span<char> into) override {
        // A read that ran past the end leaves the stream failed, and until that is cleared every
        // later seek and read does nothing.
        stream.clear();
        stream.seekg(static_cast<std::streamoff>(offset));
        stream.read(into.data(), std::ssize(into));
        return static_cast<size_t>(stream.gcount());
    }

private:
    std::ifstream stream;
    size_t size;
};

}  // namespace

std::unique_ptr<ByteSource> ByteSource::OpenFile(const std::filesystem::path& file) {
    std::error_code error;
    const size_t size = std::filesystem::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream) return nullptr;
    return std::make_unique<FileSource>(std::move(stream), size);
}

std::optional<std::string> ByteSource::ReadString(size_t offset, size_t count) {
    std::string bytes(count, '\0');
    // With 4 bytes left, asking for 10 gives nothing rather than the 4.
    if (Read(offset, bytes) != count) return std::nullopt;
    return bytes;
}

}  // namespace Ombrisel2
