#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/bundle/AssetBundle.h"

namespace Ombrisel2 {

/// A bundle's place in the download cache, which lies in the data folder. A copy counts only for the address
/// and the version that it was fetched under, and a new copy replaces the old one, so the cache does not
/// grow.
class BundleCache {
public:
    /// Whether a name from the network may become a file's.
    static bool IsSafeName(std::string_view name);

    BundleCache(const std::string& name, const std::string& url, int version);

    bool HasCopy() const;
    /// Nothing when there is no copy, or it is no bundle or has another CRC than the one given.
    std::optional<AssetBundle> Open(std::optional<uint32_t> crc) const;
    void Store(std::string_view bytes) const;

private:
    std::filesystem::path file;
    std::filesystem::path originFile;
    std::string origin;
};

}  // namespace Ombrisel2
