#pragma once

#include <span>

#include "pack/Command.h"

namespace Ombrisel2::Pack {

struct ArchiveEntry {
    std::string path;
    std::string bytes;
};

/// Writes a bundle's archive. The same entries always give the same bytes.
void WriteArchive(const std::filesystem::path& file, std::span<const ArchiveEntry> entries);

/// OUTPUT FILE...: the bundle named as OUTPUT's file, of those files.
void PackBundle(const Arguments& arguments);

/// ROOT BUNDLE...: the root bundle whose manifest lists those bundles, and the crc list beside it. With
/// them, the folder is all that an asset server has to serve.
void PackBundleIndex(const Arguments& arguments);

}  // namespace Ombrisel2::Pack
