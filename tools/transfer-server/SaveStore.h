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
    explicit SaveStore(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Gives a new, unguessable code; nothing when the save cannot be written.
    std::optional<std::string> Put(std::string_view bytes);
    /// A code may be typed in either case.
    std::optional<std::string> Get(std::string_view code) const;
    void Remove(std::string_view code);

private:
    std::optional<std::filesystem::path> FileOf(std::string_view code) const;

    std::filesystem::path folder;
    mutable std::mutex mutex;
};

}  // namespace Ombrisel2
