#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The text form of every table: rows end at LF and cells at a comma. Inside a cell, TAB stands for a comma
/// and FF for a line break. There is no quoting, header, comment or trimming.
namespace Ombrisel2::CSV {

using Row = std::vector<std::string>;

std::vector<Row> Convert(std::string_view text);
/// Undoes the two escapes in each cell.
void ConvStr(std::span<std::string> cells);
/// One row as `Convert` reads it, with its LF.
std::string WriteRow(std::span<const std::string> cells);

}  // namespace Ombrisel2::CSV
