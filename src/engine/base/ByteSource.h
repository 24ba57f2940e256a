#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Ombrisel2 {

/// Bytes that are read in pieces, where they lie. One thread at a time uses a source.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    /// Null when the file cannot be opened.
    static std::unique_ptr<ByteSource> OpenFile(const std::filesystem::path& file);

    virtual size_t Size() const = 0;
    /// Gives the number of bytes read, which falls short only at the end or on an error.
    virtual size_t Read(size_t offset, std::span<char> into) = 0;

    /// Exactly `count` bytes, or nothing.
    std::optional<std::string> ReadString(size_t offset, size_t count);
};

}  // namespace Ombrisel2
