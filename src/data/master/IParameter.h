#pragma once

#include <array>
#include <span>
#include <string>
#include <type_traits>

namespace Ombrisel2 {

/// The base of a table's rows. Each row type adds `tableName`, for messages and file names, and
/// `bool Set(CellReader& cells)`, whose false ends the reading of the file.
struct IParameter {
    int ID = 0;
};

/// Reads the cells of one row from left to right. From the first cell that is missing or does not parse, it
/// leaves every field as it is.
class CellReader {
public:
    explicit CellReader(std::span<const std::string> cells) : cells(cells) {}

    /// Fills numbers, enumerations, texts, arrays of these, and pairs with an `ID` and a `value`.
    /// False once any cell has failed.
    template <class... Fields>
    bool Read(Fields&... fields) {
        (ReadField(fields), ...);
        return !failed;
    }
    /// An integer whose cell may be empty.
    bool ReadOrZero(int& field);

    bool IsGood() const { return !failed; }
    std::span<const std::string> Cells() const { return cells; }
    /// Writes each cell as a line of the log.
    void LogCells() const;

private:
    const std::string* Next();

    void ReadField(int& field);
    void ReadField(bool& field);
    void ReadField(float& field);
    void ReadField(std::string& field);

    template <class Enum>
        requires std::is_enum_v<Enum>
    void ReadField(Enum& field) {
        int number = static_cast<int>(field);
        ReadField(number);
        field = static_cast<Enum>(number);
    }
    template <class T, size_t size>
    void ReadField(std::array<T, size>& fields) {
        for (T& field : fields) ReadField(field);
    }
    template <class Pair>
        requires requires(Pair pair) { pair.ID, pair.value; }
    void ReadField(Pair& pair) {
        Read(pair.ID, pair.value);
    }

    std::span<const std::string> cells;
    size_t position = 0;
    bool failed = false;
};

}  // namespace Ombrisel2
