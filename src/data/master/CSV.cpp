/*
 * Converts between table text and rows of cells. `Convert` splits the text at line ends and commas
 * and hands each row to `ConvStr`, while `WriteRow` goes the other way.
 */
#include "data/master/CSV.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace Ombrisel2::CSV {

std::vector<Row> Convert(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // Text that ends in LF leaves one empty piece after it, which is no row.
    if (lines.back().empty()) lines.pop_back();

    std::vector<Row> rows;
    rows.reserve(lines.size());
    for (const std::string_view line : lines) {
        const std::vector<std::string_view> cells = Split(line, ',');
        // The escapes are undone only after the split; a comma restored earlier would cut its cell
        // in two.
        ConvStr(rows.emplace_back(cells.begin(), cells.end()));
    }
    return rows;
}

void ConvStr(std::span<std::string> cells) {
    for (std::string& cell : cells) {
        std::ranges::replace(cell, '\t', ',');
        std::ranges::replace(cell, '\f', '\n');
    }
}

std::string WriteRow(std::span<const std::string> cells) {
    std::string row;
    for (const std::string& cell : cells) {
        if (&cell != cells.data()) row += ',';
        for (const char c : cell) row += c == ',' ? '\t' : c == '\n' ? '\f' : c;
    }
    return row + '\n';
}

}  // namespace Ombrisel2::CSV
