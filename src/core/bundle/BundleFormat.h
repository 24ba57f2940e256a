#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Checksum.h"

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
    return Crc32(bytes);
}

}  // namespace Ombrisel2::BundleFormat
