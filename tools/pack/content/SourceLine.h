#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Ombrisel2::Pack {

/// Where something was written, kept so that a fault found later can still name its line.
struct Place {
    std::filesystem::path file;
    int line = 1;

    [[noreturn]] void Fail(std::string_view message) const;
    /// "file:line"
    std::string ToString() const;
};

/// A line of a content file, without the white space at its end.
struct SourceLine {
    Place place;
    std::string text;
};

/// The lines of a file that are neither blank nor comments (`#` first on the line).
std::vector<SourceLine> ReadLines(const std::filesystem::path& file);

/// The pieces between `|`, trimmed.
std::vector<std::string> SplitCells(std::string_view text);

/// The files with that extension in and below a folder, by name; none when there is no such folder.
std::vector<std::filesystem::path> SourcesIn(const std::filesystem::path& folder,
                                             std::string_view extension = ".txt");

}  // namespace Ombrisel2::Pack
