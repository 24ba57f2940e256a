#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/ByteSource.h"

namespace Ombrisel2 {

/// A bundle's archive on disk. Its assets are read in place, and nothing of them is kept in memory.
class AssetBundle {
public:
    /// Nothing when the file is no archive.
    static std::optional<AssetBundle> Open(const std::filesystem::path& file);

    const std::vector<std::string>& AssetPaths() const { return assetPaths; }
    /// Null when the asset cannot be opened. Each source has its own hold on the file, so any thread may call
    /// this.
    std::unique_ptr<ByteSource> OpenAsset(const std::string& path) const;
    std::optional<std::string> ReadAsset(const std::string& path) const;

private:
    /// Where an asset that can be read in place lies in the archive.
    struct Entry {
        size_t headerOffset;
        size_t size;
    };

    std::filesystem::path file;
    std::vector<std::string> assetPaths;
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace Ombrisel2
