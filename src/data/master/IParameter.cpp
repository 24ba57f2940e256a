/*
 * Turns the texts of a row into typed fields, with `position` moving one cell per value and
 * `failed` blocking all reads after the first bad cell.
 */
#include "data/master/IParameter.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Ombrisel2 {

bool CellReader::ReadOrZero(int& field) {
    // Only a blank cell that exists counts as 0; a missing one goes on to `Read` and fails the
    // row.
    if (failed || position >= cells.size() || !Trim(cells[position]).empty()) return Read(field);
    ++position;
    field = 0;
    return true;
}

void CellReader::LogCells() const {
    for (const std::string& cell : cells) Log::Info("{}", cell);
}

const std::string* CellReader::Next() {
    failed = failed || position >= cells.size();
    return failed ? nullptr : &cells[position++];
}

void CellReader::ReadField(int& field) {
    const std::string* cell = Next();
    const std::optional<int> number = cell ? ParseInt(*cell) : std::nullopt;
    field = number.value_or(field);
    // This cannot clear an earlier failure: once `failed` is set, `Next` gives null, so `number`
    // is empty too.
    failed = !number;
}

void CellReader::ReadField(bool& field) {
    int number = field;
    ReadField(number);
    field = number != 0;
}

void CellReader::ReadField(float& field) {
    const std::string* cell = Next();
    const std::optional<float> number = cell ? ParseFloat(*cell) : std::nullopt;
    field = number.value_or(field);
    failed = !number;
}

void CellReader::ReadField(std::string& field) {
    if (const std::string* cell = Next()) field = *cell;
}

}  // namespace Ombrisel2
