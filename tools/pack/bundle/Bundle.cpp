/*
 * Packs files into zip archives, stored without compression and with a fixed time stamp.
 * PackBundle collects the assets of one bundle, while PackBundleIndex reads finished bundles to
 * list their names and checksums, so it has to run after them. Both build their entries in memory
 * and leave the writing to WriteArchive.
 */
#include "pack/bundle/Bundle.h"

#include <ctime>
#include <memory>
#include <set>

#include <fmt/format.h>
#include <zip.h>

#include "core/bundle/BundleFormat.h"

namespace Ombrisel2::Pack {
namespace {

/// Archives hold local time, so this gives the same stamp in every time zone.
std::time_t FixedStamp() {
    // The year counts from 1900 and the month from zero, so this is midnight on the first day of
    // 2000. The -1 lets mktime find out about summer time.
    std::tm date{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

bool Store(zip_t* archive, const ArchiveEntry& entry) {
    // The final 0 leaves the bytes with the caller. They are read when the archive is closed, so
    // the entries must live until then.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.path.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when the entry is added; after a failure it still has
    // to be freed here.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_mtime(archive, index, FixedStamp(), 0) == 0;
}

}  // namespace

void WriteArchive(const std::filesystem::path& file, std::span<const ArchiveEntry> entries) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // If an exception leaves this function, zip_discard drops the archive without writing it.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) throw SourceError(file, 1, "cannot be written");
    for (const ArchiveEntry& entry : entries) {
        if (!Store(archive.get(), entry)) throw SourceError(file, 1, zip_strerror(archive.get()));
    }
    // Closing does the actual writing. When it fails the archive stays open, so its error can
    // still be read and the pointer still discards it.
    if (zip_close(archive.get()) != 0) throw SourceError(file, 1, zip_strerror(archive.get()));
    std::ignore = archive.release();  // closing has freed it
}

void PackBundle(const Arguments& arguments) {
    const std::filesystem::path output = arguments.front();
    const std::string prefix = BundleFormat::AssetPrefix(output.filename().string());
    std::vector<ArchiveEntry> entries;
    std::set<std::string> keys;
    for (const std::filesystem::path file : std::span(arguments).subspan(1)) {
        // Compares names without folder, extension or case: "Cat.png" and "cat.json" clash,
        // although their paths in the archive would differ.
        if (!keys.insert(BundleFormat::LowerCase(file.stem())).second) {
            throw SourceError(file, 1, "another asset of the bundle has this name");
        }
        entries.push_back({prefix + BundleFormat::LowerCase(file.filename()), ReadSource(file)});
    }
    WriteArchive(output, entries);
}

void PackBundleIndex(const Arguments& arguments) {
    const std::filesystem::path root = arguments.front();
    ArchiveEntry manifest{BundleFormat::manifestPath};
    std::vector<std::string> crcs;
    for (const std::filesystem::path bundle : std::span(arguments).subspan(1)) {
        const std::string name = bundle.filename();
        // Bundles "a" and "b" give the manifest "a\nb\n", in the order of the arguments; the crc
        // list keeps the same order, as name:crc pairs joined by commas.
        manifest.bytes += name + '\n';
        crcs.push_back(fmt::format("{}:{}", name, BundleFormat::Crc(ReadSource(bundle))));
    }
    WriteArchive(root, {&manifest, 1});
    WriteOutput(root.parent_path() / BundleFormat::crcListName, fmt::format("{}", fmt::join(crcs, ",")));
}

}  // namespace Ombrisel2::Pack
