/*
 * Keeps each bundle as two files: its bytes, and an origin file with the version and address they
 * came from. HasCopy compares that origin with the wanted one, Open relies on it before reading,
 * and Store renews both.
 */
#include "core/bundle/BundleCache.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "core/bundle/BundleFormat.h"
#include "engine/base/Files.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {

bool BundleCache::IsSafeName(std::string_view name) {
    const auto isPlain = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '_' || letter == '-';
    };
    return !name.empty() && std::ranges::all_of(name, isPlain);
}

BundleCache::BundleCache(const std::string& name, const std::string& url, int version)
    : file(Engine::Get().platform.dataFolder / "BundleCache" / name),
      originFile(file.string() + ".origin"),
      origin(fmt::format("{} {}", version, url)) {}

bool BundleCache::HasCopy() const {
    return Files::Read(originFile) == origin;
}

std::optional<AssetBundle> BundleCache::Open(std::optional<uint32_t> crc) const {
    if (!HasCopy()) return std::nullopt;
    // The whole file is read for the CRC only when one is given.
    if (crc && BundleFormat::Crc(Files::Read(file).value_or("")) != *crc) return std::nullopt;
    return AssetBundle::Open(file);
}

void BundleCache::Store(std::string_view bytes) const {
    std::error_code ignored;
    // The origin goes first and returns last, so an interrupted store leaves no origin that
    // vouches for half-replaced bytes.
    std::filesystem::remove(originFile, ignored);
    if (Files::WriteSafely(file, bytes)) Files::WriteSafely(originFile, origin);
}

}  // namespace Ombrisel2
