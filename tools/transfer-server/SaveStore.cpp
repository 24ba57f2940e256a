/*
 * Keeps each save as one file in a single folder, in two stages. `Begin` opens a temporary draft,
 * `Append` fills it, and `Keep` flushes it and renames it to a random code, by which `Open` and
 * `Remove` then find it. A draft's descriptor, while not negative, also marks that its destructor
 * must remove the file. One mutex orders `Keep`, `Open` and `Remove`; drafts are written without
 * it.
 */
#include "transfer-server/SaveStore.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace Ombrisel2 {
namespace {

/// Without I, O, 0 and 1, which a player could mistake for each other.
constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr size_t codeLength = 8;
/// Begins every draft's name; no code does, so that no draft is ever served.
constexpr std::string_view draftMark = ".upload-";

std::string DrawCode() {
    std::random_device entropy("/dev/urandom");
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    std::string code;
    while (code.size() < codeLength) code += alphabet[letter(entropy)];
    return code;
}

/// Makes a rename inside the folder survive a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

// Leaves -1 in the draft moved from, so that its destructor does not remove the file that now
// belongs to this one.
SaveStore::Draft::Draft(Draft&& other) noexcept
    : path(std::move(other.path)),
      descriptor(std::exchange(other.descriptor, -1)),
      size(other.size),
      failed(other.failed) {}

SaveStore::Draft::~Draft() {
    if (descriptor < 0) return;
    close(descriptor);
    unlink(path.c_str());
}

// One write may take only a part: if 600 of 1000 bytes go, the loop comes round for the other 400.
// An interrupted write is tried again and is no failure.
bool SaveStore::Draft::Append(const char* bytes, size_t count) {
    while (!failed && count > 0) {
        const ssize_t wrote = write(descriptor, bytes, count);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            Log::Tell(fmt::format("Cannot write {}: {}", path.string(), std::strerror(errno)));
            failed = true;
            break;
        }
        bytes += wrote;
        count -= static_cast<size_t>(wrote);
        size += static_cast<size_t>(wrote);
    }
    return !failed;
}

// Goes by the name alone, so it must run before uploads begin, or it would remove a draft still
// being written.
void SaveStore::ClearDrafts() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().filename().string().starts_with(draftMark)) std::filesystem::remove(entry, ignored);
}

std::optional<SaveStore::Draft> SaveStore::Begin() {
    std::string name = (folder / draftMark).string() + "XXXXXX";
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        Log::Tell(
            fmt::format("Cannot make an upload's file in {}: {}", folder.string(), std::strerror(errno)));
        return std::nullopt;
    }
    return Draft(name, descriptor);
}

std::optional<std::string> SaveStore::Keep(Draft draft) {
    if (draft.failed) return std::nullopt;
    // From here the draft's destructor does nothing, so this method must close the file and, on
    // failure, unlink it.
    const int descriptor = std::exchange(draft.descriptor, -1);
    // The bytes are flushed before the rename, so that no code names a save that is not yet on the
    // disk.
    int reason = fsync(descriptor) == 0 ? 0 : errno;
    if (close(descriptor) != 0 && reason == 0) reason = errno;
    if (reason == 0) {
        // Held from the check to the rename: a rename silently replaces an existing file, so two
        // uploads that drew the same code could otherwise lose one.
        const std::scoped_lock lock(mutex);
        std::string code = DrawCode();
        for (std::error_code ignored; std::filesystem::exists(*FileOf(code), ignored);) code = DrawCode();
        if (std::rename(draft.path.c_str(), FileOf(code)->c_str()) == 0) {
            SyncFolder(folder);
            return code;
        }
        reason = errno;
    }
    Log::Tell(fmt::format("Cannot keep {}: {}", draft.path.string(), std::strerror(reason)));
    unlink(draft.path.c_str());
    return std::nullopt;
}

int SaveStore::Open(std::string_view code) const {
    const std::scoped_lock lock(mutex);
    const auto file = FileOf(code);
    return file ? open(file->c_str(), O_RDONLY | O_CLOEXEC) : -1;
}

void SaveStore::Remove(std::string_view code) {
    const std::scoped_lock lock(mutex);
    std::error_code ignored;
    if (const auto file = FileOf(code)) std::filesystem::remove(*file, ignored);
}

// Gives a path whether or not the file exists. "abcd2345" becomes "ABCD2345.dat", while
// "../../ab", also eight characters, is refused because the alphabet has neither dot nor slash.
std::optional<std::filesystem::path> SaveStore::FileOf(std::string_view code) const {
    std::string name;
    for (const unsigned char letter : code) name += static_cast<char>(std::toupper(letter));
    if (name.size() != codeLength || name.find_first_not_of(alphabet) != name.npos) return std::nullopt;
    return folder / (name + ".dat");
}

}  // namespace Ombrisel2
