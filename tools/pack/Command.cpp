/*
 * Reads and writes whole files for the pack commands, turning each failure into a SourceError that
 * names the file.
 */
#include "pack/Command.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/base/Files.h"

namespace Ombrisel2::Pack {

SourceError::SourceError(const std::filesystem::path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, message)) {}

std::string ReadSource(const std::filesystem::path& file) {
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) throw SourceError(file, 1, "cannot be read");
    return *std::move(bytes);
}

void WriteOutput(const std::filesystem::path& file, std::string_view bytes) {
    // A bare file name has no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing brings out errors in buffered bytes before the stream is tested.
    stream << bytes << std::flush;
    if (!stream) throw SourceError(file, 1, "cannot be written");
}

}  // namespace Ombrisel2::Pack
