#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "data/master/CSV.h"
#include "pack/content/References.h"
#include "pack/content/Schema.h"

namespace Ombrisel2::Pack {

/// The cells of a row as they are written, by column name.
using NamedCells = std::map<std::string, std::string>;

/// A checked row, with names turned into numbers and defaults filled in.
struct TableRow {
    Place place;
    /// In the game's order.
    CSV::Row cells;
    /// The same cells by column name.
    std::map<std::string, CSV::Row> columns;

    const std::string& String(const std::string& column, size_t index = 0) const;
    int Int(const std::string& column, size_t index = 0) const;
};

/// A table that checks each row against its schema, and reports what the row defines and refers to.
class Table {
public:
    /// Both must outlive the table.
    Table(const Schema& schema, References& references) : schema(schema), references(references) {}

    /// Adds the rows of a file: a header of column names, then a row a line.
    void Read(const std::filesystem::path& file);
    void Add(const Place& place, const NamedCells& written);

    std::span<const TableRow> Rows() const { return rows; }
    /// The first row with that key, or null.
    const TableRow* Find(int key) const;

    std::string ToCsv() const;

private:
    void CheckHeader(const Place& place, std::span<const std::string> names) const;
    const Column* FindColumn(const std::string& name) const;
    void DefineKey(const TableRow& row);
    void RequireReferences(const TableRow& row, const Column& column);
    std::string ReferredKind(const TableRow& row, const Column& column) const;

    const Schema& schema;
    References& references;
    std::vector<TableRow> rows;
    std::map<int, size_t> firstRowOfKey;
};

}  // namespace Ombrisel2::Pack
