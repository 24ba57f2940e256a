#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Ombrisel2 {

/// Uploaded saves, each a file named by its code. Only a well-formed code ever becomes part of a path.
/// Any thread may call it.
class SaveStore {
public:
    /// An upload on its way: a temporary file in the store's folder, under a name that no code can give,
    /// which is removed unless it is kept.
    class Draft {
    public:
        Draft(Draft&& other) noexcept;
        Draft& operator=(Draft&&) = delete;
        ~Draft();

        /// Whether every byte was written; after a failure, every later call fails too.
        bool Append(const char* bytes, size_t size);
        size_t Size() const { return size; }

    private:
        friend class SaveStore;
        Draft(std::filesystem::path path, int descriptor) : path(std::move(path)), descriptor(descriptor) {}

        std::filesystem::path path;
        int descriptor;
        size_t size = 0;
        bool failed = false;
    };

    explicit SaveStore(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Removes what uploads left unfinished when the server last stopped.
    void ClearDrafts();
    /// Nothing when the file cannot be made, which is said on standard error.
    std::optional<Draft> Begin();
    /// Writes the draft through to the disk and gives it a new, unguessable code. Nothing when that fails,
    /// which is said on standard error, and then no file is left under any code.
    std::optional<std::string> Keep(Draft draft);
    /// An open descriptor of the save, read only, or -1 when there is none. A code may be typed in either
    /// case.
    int Open(std::string_view code) const;
    void Remove(std::string_view code);

private:
    std::optional<std::filesystem::path> FileOf(std::string_view code) const;

    std::filesystem::path folder;
    mutable std::mutex mutex;
};

}  // namespace Ombrisel2
