#include "engine/base/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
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

std::optional<KeptCopy> KeepBeside(const std::filesystem::path& file, std::string_view kind,
                                   std::string_view bytes) {
    // Far more than anyone keeps, and few enough that looking for a free number stays cheap.
    constexpr int mostCopies = 9999;
    const auto copyNumbered = [&](int number) {
        return fmt::format("{}.{}-{}", file.string(), kind, number);
    };
    const auto isTaken = [&](int number) {
        // Where the folder cannot be looked into, the making of the copy gives the reason.
        std::error_code error;
        const std::filesystem::file_type type =
            std::filesystem::symlink_status(copyNumbered(number), error).type();
        return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
    };
    int number = 1;
    while (number <= mostCopies && isTaken(number)) ++number;
    if (number > 1) {
        // Only a copy of the same size is read.
        const std::string newest = copyNumbered(number - 1);
        std::error_code error;
        if (std::filesystem::file_size(newest, error) == bytes.size() && !error && Read(newest) == bytes)
            return KeptCopy{newest, true};
    }

    // The copy may be read by no more than the file itself may.
    struct stat original{};
    const mode_t mode = stat(file.c_str(), &original) == 0 ? original.st_mode & 0777 : 0644;
    // A copy that another start makes meanwhile takes its number, and this one the next.
    for (; number <= mostCopies; ++number) {
        const std::string copy = copyNumbered(number);
        const int descriptor = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor < 0 && errno == EEXIST) continue;
        if (descriptor < 0) return std::nullopt;
        std::string_view left = bytes;
        errno = 0;
        while (!left.empty()) {
            const ssize_t written = write(descriptor, left.data(), left.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
            left.remove_prefix(static_cast<size_t>(written));
        }
        bool whole = left.empty() && fsync(descriptor) == 0;
        int reason = whole || errno == 0 ? EIO : errno;
        if (close(descriptor) != 0 && whole) {
            whole = false;
            reason = errno;
        }
        if (!whole) {
            unlink(copy.c_str());
            errno = reason;
            return std::nullopt;
        }
        SyncFolder(file.parent_path());
        return KeptCopy{copy, false};
    }
    errno = EEXIST;
    return std::nullopt;
}

bool MakeWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error && access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace Ombrisel2::Files
