/*
 * Turns rows of source text into checked rows of a game table, as a schema directs. Read splits a
 * file into named cells and hands each line to Add, which converts column by column, fills in
 * defaults, and then tells the shared References what the row refers to and which key it defines.
 * Rows stay in the order in which they were added, and the key index holds positions among them,
 * so they must not be reordered or removed.
 */
#include "pack/content/Table.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/base/Strings.h"

namespace Ombrisel2::Pack {

namespace {

using Type = Column::Type;

[[noreturn]] void FailCell(const Place& place, const Column& column, std::string_view value,
                           std::string_view expected) {
    place.Fail(fmt::format("{}: \"{}\" is not {}", column.name, value, expected));
}

// Parses and prints again, so that spellings which ParseInt takes for one number end as the same
// text. The later comparisons with "0" and with member values rely on this.
std::string ToNumber(const Place& place, const Column& column, std::string_view value) {
    const std::optional<int> number = ParseInt(value);
    if (!number) FailCell(place, column, value, "a whole number");
    return std::to_string(*number);
}

// A member's name comes first. With members A=1 and B=2 and no reference, "A" gives "1", but a
// plain "2" is refused unless it is the fallback.
std::string ToMemberOrNumber(const Place& place, const Column& column, std::string_view value) {
    std::vector<std::string> names;
    for (const Member& member : column.members) {
        if (member.name == value) return std::to_string(member.value);
        names.push_back(member.name);
    }
    // A column that refers to another table may mix names with ids, so there any whole number
    // passes.
    const bool takesIds = !column.refersTo.empty() || !column.chosenBy.empty();
    const bool isNumberAllowed = names.empty() || value == column.fallback || (takesIds && ParseInt(value));
    if (!isNumberAllowed) FailCell(place, column, value, fmt::format("one of {}", fmt::join(names, ", ")));
    return ToNumber(place, column, value);
}

void AppendValue(CSV::Row& cells, const Place& place, const Column& column, std::string_view value) {
    if (column.type == Type::Integer) {
        cells.push_back(ToMemberOrNumber(place, column, value));
    } else if (column.type == Type::Pair) {
        // "5:3" gives the cells 5 and 3. Without a colon the whole text is the first half and the
        // second becomes 0. Only the first half may be a member's name.
        const size_t colon = value.find(':');
        cells.push_back(ToMemberOrNumber(place, column, value.substr(0, colon)));
        cells.push_back(colon == value.npos ? "0" : ToNumber(place, column, value.substr(colon + 1)));
    } else {
        // A decimal is only checked; the cell keeps it as it was written.
        if (column.type == Type::Decimal && !ParseFloat(value)) FailCell(place, column, value, "a number");
        cells.emplace_back(value);
    }
}

CSV::Row ToCells(const Place& place, const Column& column, std::string_view written) {
    // An empty cell and a column absent from the header arrive here alike, and both take the
    // fallback or fail.
    if (written.empty()) {
        if (!column.fallback) place.Fail(fmt::format("{} is missing", column.name));
        written = *column.fallback;
    }
    // A column of one value keeps its text whole, spaces included; only one with room for more is
    // split.
    const auto values = column.count > 1 || written.empty() ? Words(written) : std::vector{written};
    if (std::ssize(values) > column.count) {
        place.Fail(fmt::format("{} takes at most {} values", column.name, column.count));
    }
    CSV::Row cells;
    for (const std::string_view value : values) AppendValue(cells, place, column, value);
    // Each column must fill a fixed number of cells, or those after it would shift. A pair column
    // with a count of 3 turns "5:2" into 5, 2, 0, 0, 0, 0.
    cells.resize(column.count * (column.type == Type::Pair ? 2 : 1), column.type == Type::String ? "" : "0");
    return cells;
}

/// False for "none" and for a number that was written as a name.
bool IsReference(const Column& column, const std::string& cell) {
    // Without a fallback there is no "none", so 0 is then looked up like any other number.
    if (column.fallback && (cell.empty() || cell == "0")) return false;
    // Compares values, since the written text is gone by now: a number equal to a member's value
    // is passed over too.
    return std::ranges::none_of(column.members,
                                [&](const Member& member) { return std::to_string(member.value) == cell; });
}

}  // namespace

// Throws std::out_of_range for an unknown column or an index past its cells.
const std::string& TableRow::String(const std::string& column, size_t index) const {
    return columns.at(column).at(index);
}

// Throws if the cell holds no whole number, so it suits integer and pair columns and row numbers.
int TableRow::Int(const std::string& column, size_t index) const {
    return ParseInt(String(column, index)).value();
}

void Table::Read(const std::filesystem::path& file) {
    const std::vector<SourceLine> lines = ReadLines(file);
    if (lines.empty()) Place{file}.Fail("a table begins with a line of column names");
    const std::vector<std::string> header = SplitCells(lines.front().text);
    CheckHeader(lines.front().place, header);

    for (const auto& [place, text] : std::span(lines).subspan(1)) {
        const std::vector<std::string> cells = SplitCells(text);
        if (cells.size() != header.size()) {
            place.Fail(fmt::format("{} cells under {} column names", cells.size(), header.size()));
        }
        NamedCells written;
        // Notes get in here too, but Add asks only for the schema's columns and so drops them.
        for (size_t i = 0; i < cells.size(); ++i) written[header[i]] = cells[i];
        Add(place, written);
    }
}

// Names in `written` that the schema lacks are ignored here; only Read checks them, through the
// header.
void Table::Add(const Place& place, const NamedCells& written) {
    TableRow row{place};
    for (const Column& column : schema.columns) {
        const auto cell = written.find(column.name);
        // Counts from 1 over all rows of the table, even across several files, and ignores what
        // was written.
        const CSV::Row cells =
            column.type == Type::RowNumber
                ? CSV::Row{std::to_string(rows.size() + 1)}
                : ToCells(place, column, cell == written.end() ? std::string_view() : cell->second);
        // The schema's order of columns sets the order in the output. A source-only column stays
        // out of it but can still be read by name.
        if (!column.isSourceOnly) row.cells.insert(row.cells.end(), cells.begin(), cells.end());
        row.columns[column.name] = cells;
    }
    // Waits until all columns are converted, because the column that chooses a reference's table
    // may come after the one that refers.
    for (const Column& column : schema.columns) RequireReferences(row, column);
    // Must come before the push, as the current size of `rows` is taken for this row's position.
    if (!schema.key.empty()) DefineKey(row);
    rows.push_back(std::move(row));
}

// The pointer leads into the vector of rows, so a later Add can make it invalid.
const TableRow* Table::Find(int key) const {
    const auto found = firstRowOfKey.find(key);
    return found == firstRowOfKey.end() ? nullptr : &rows[found->second];
}

std::string Table::ToCsv() const {
    std::string csv;
    for (const TableRow& row : rows) csv += CSV::WriteRow(row.cells);
    return csv;
}

// A column left out of the header passes here; it fails at the first row if it has no fallback.
void Table::CheckHeader(const Place& place, std::span<const std::string> names) const {
    for (const std::string& name : names) {
        // A note is for the reader: a name beside an id, or a remark.
        if (name == "note") continue;
        if (name.empty() || !FindColumn(name)) place.Fail(fmt::format("there is no column \"{}\"", name));
        if (std::ranges::count(names, name) > 1)
            place.Fail(fmt::format("the column {} is there twice", name));
    }
}

const Column* Table::FindColumn(const std::string& name) const {
    const auto found = std::ranges::find(schema.columns, name, &Column::name);
    return found == schema.columns.end() ? nullptr : &*found;
}

void Table::DefineKey(const TableRow& row) {
    const int key = row.Int(schema.key);
    // Keeps the position of the first row when the key is there already, which is the row that
    // Find returns for a grouped table.
    const auto [first, isNew] = firstRowOfKey.try_emplace(key, rows.size());
    if (!isNew && !schema.isGrouped) {
        row.place.Fail(
            fmt::format("{} {} is already at {}", schema.key, key, rows[first->second].place.ToString()));
    }
    references.Define(schema.name, std::to_string(key));
}

void Table::RequireReferences(const TableRow& row, const Column& column) {
    const std::string kind = ReferredKind(row, column);
    if (kind.empty()) return;
    const CSV::Row& cells = row.columns.at(column.name);
    for (size_t i = 0; i < cells.size(); ++i) {
        // The cells of a pair column alternate: even positions hold the first half, odd ones the
        // second, which has a table of its own to refer to.
        const bool isSecondOfPair = column.type == Type::Pair && i % 2 == 1;
        if (isSecondOfPair && !column.amountRefersTo.empty() && cells[i] != "0") {
            // When another column chooses the table, even 0 is looked up. The prefix is part of
            // the name: "x" and 12 ask for "x12".
            references.Require(row.place, column.amountRefersTo, cells[i]);
        } else if (!isSecondOfPair && (!column.chosenBy.empty() || IsReference(column, cells[i]))) {
            references.Require(row.place, kind, column.prefix + cells[i]);
        }
    }
}

std::string Table::ReferredKind(const TableRow& row, const Column& column) const {
    if (column.chosenBy.empty()) return column.refersTo;
    // The choosing column must belong to the same schema. If its value is 2, the member with value
    // 2 names the table; a value without a member means that nothing is looked up.
    const Enumeration& members = FindColumn(column.chosenBy)->members;
    const auto member = std::ranges::find(members, row.Int(column.chosenBy), &Member::value);
    return member == members.end() ? "" : member->table;
}

}  // namespace Ombrisel2::Pack
