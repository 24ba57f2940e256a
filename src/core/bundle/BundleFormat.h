#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// What the packer and the game agree on. A bundle is a zip archive whose entries are stored uncompressed,
/// so that music streams from it in place.
namespace Ombrisel2::BundleFormat {

/// The only asset of the root bundle: the names of the other bundles, one to a line.
inline constexpr char manifestPath[] = "assetbundlemanifest";
/// Beside the bundles: "name:crc" for each, joined by commas.
inline constexpr char crcListName[] = "crc.dat";

/// What the path of every asset of a bundle begins with.
inline std::string AssetPrefix(std::string_view bundle) {
    return "assets/assetbundles/" + std::string(bundle) + "/";
}

/// Paths and keys are in lower case.
inline std::string LowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

/// A bundle's CRC: the CRC-32 of its whole file.
inline uint32_t Crc(std::string_view bytes) {
    static constexpr auto table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t byte = 0; byte < entries.size(); ++byte) {
            uint32_t entry = byte;
            for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? 0xEDB88320 : 0);
            entries[byte] = entry;
        }
        return entries;
    }();
    uint32_t crc = ~0u;
    for (const char byte : bytes) crc = table[static_cast<uint8_t>(crc ^ byte)] ^ (crc >> 8);
    return ~crc;
}

}  // namespace Ombrisel2::BundleFormat
