#include "engine/base/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace Ombrisel2::Files {
namespace {

bool WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream) == 1) &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    return std::fclose(stream) == 0 && written;
}

/// Makes a rename inside the folder survive a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool WriteSafely(const std::filesystem::path& file, std::string_view bytes) {
    // Where the folder cannot be made, its own reason is the one to give: the open would only find no folder.
    std::error_code unmade;
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), unmade);
    const std::filesystem::path temporary = file.string() + ".tmp";
    if (unmade || !WriteAndSync(temporary, bytes) || std::rename(temporary.c_str(), file.c_str()) != 0) {
        const int reason = unmade ? unmade.value() : errno;
        Log::Error("Cannot write {}: {}", file.string(), std::strerror(reason));
        unlink(temporary.c_str());
        errno = reason;
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool MakeWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace Ombrisel2::Files
