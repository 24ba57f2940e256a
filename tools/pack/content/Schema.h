#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Ombrisel2::Pack {

/// A name that stands for a number. `table` is what another column's id means under it (see `ChosenBy`).
struct Member {
    std::string name;
    int value = 0;
    std::string table;
};
using Enumeration = std::vector<Member>;

/// A column as the designer writes it. It becomes `count` cells of the game's CSV, or twice that for pairs.
struct Column {
    enum class Type {
        Integer,
        Decimal,
        String,
        Pair,       ///< "name:amount"
        RowNumber,  ///< counted from 1; not written
    };

    std::string name;
    Type type = Type::Integer;
    int count = 1;
    /// What an empty or absent cell means; without one the cell is required.
    std::optional<std::string> fallback;
    /// With members, only their names are accepted, unless the column also refers to something.
    Enumeration members;
    /// The table or other `Kind` that a value must name, after `prefix`.
    std::string refersTo;
    std::string prefix;
    /// The table that the second half of a pair names.
    std::string amountRefersTo;
    std::string chosenBy;
    /// Only the compiler reads it; the game's CSV has no cell for it.
    bool isSourceOnly = false;

    Column Or(std::string value) const;
    /// Lets the cell be empty, for 0 or "", which then refers to nothing.
    Column Optional() const { return Or(type == Type::String ? "" : "0"); }
    /// Makes it a list of at most `length` values between spaces; the rest are 0 or "".
    Column List(int length) const;
    Column Of(std::string kind, std::string namePrefix = "") const;
    /// The value is an id of the table that the member in another column names.
    Column ChosenBy(std::string column) const;
};

/// One table: its file name and its columns in the game's order.
struct Schema {
    std::string name;
    std::vector<Column> columns;
    /// The column by which other tables name a row; empty when they cannot.
    std::string key = "id";
    /// Several rows make up one thing, and share its key.
    bool isGrouped = false;
};

/// The game's master tables.
std::span<const Schema> MasterSchemas();

}  // namespace Ombrisel2::Pack
