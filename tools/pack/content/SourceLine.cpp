/*
 * Reads content files into lines that remember where they came from, and lists the files to read.
 * The Place made in ReadLines travels with each line, so later stages can call Fail on it long
 * after the file is closed.
 */
#include "pack/content/SourceLine.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "pack/Command.h"

namespace Ombrisel2::Pack {

void Place::Fail(std::string_view message) const {
    throw SourceError(file, line, message);
}

std::string Place::ToString() const {
    return fmt::format("{}:{}", file.string(), line);
}

std::vector<SourceLine> ReadLines(const std::filesystem::path& file) {
    const std::string source = ReadSource(file);
    std::vector<SourceLine> lines;
    Place place{file, 0};
    for (const std::string_view line : Split(source, '\n')) {
        // Counted before blank lines and comments are skipped, so numbers match those in an
        // editor.
        ++place.line;
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.starts_with('#')) continue;
        // The game's CSV keeps these two for its escapes.
        if (line.find_first_of("\t\f") != line.npos) place.Fail("a tab or form feed; use spaces");
        // `trimmed` is a view into `line`, so the difference of the pointers is the length up to
        // the last visible character. Indentation stays: "  a b  " becomes "  a b".
        lines.push_back({place, std::string(line.substr(0, trimmed.data() + trimmed.size() - line.data()))});
    }
    return lines;
}

std::vector<std::string> SplitCells(std::string_view text) {
    std::vector<std::string> cells;
    for (const std::string_view cell : Split(text, '|')) cells.emplace_back(Trim(cell));
    return cells;
}

std::vector<std::filesystem::path> SourcesIn(const std::filesystem::path& folder,
                                             std::string_view extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order. Sorting makes each run read the files alike, which
    // the numbering of story texts relies on.
    std::ranges::sort(files);
    return files;
}

}  // namespace Ombrisel2::Pack
