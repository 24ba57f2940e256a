#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/ranges.h>

#include "core/util/Find.h"
#include "data/master/CSV.h"
#include "data/master/IParameter.h"
#include "data/master/TableSource.h"
#include "engine/base/Log.h"

namespace Ombrisel2 {

/// One master table: its rows in file order, found by id. A row never moves, so a pointer to it is good for
/// the whole run.
template <class T>
class ParamLoader {
public:
    /// Adds the rows of a file from the source that the build settings select. `done` learns whether the
    /// source had the file. The table must outlive the load.
    void Load(const std::string& name, std::function<void(bool)> done = {}) {
        TableSource::Fetch(TableSource::ForMasters(), name, [this, done](const TableSource::Result& file) {
            if (file.csv) ConvertCSV(*file.csv);
            if (done) done(file.delivered);
        });
    }

    /// Adds rows up to the first that cannot be read. Of two with one id the first stays.
    void ConvertCSV(std::string_view text) {
        int rowNumber = 0;
        for (const CSV::Row& cells : CSV::Convert(text)) {
            ++rowNumber;
            CellReader reader(cells);
            T row;
            if (!row.Set(reader)) {
                Log::Error("Cannot read row {} of {}: {}", rowNumber, T::tableName, fmt::join(cells, ","));
                return;
            }
            if (const int id = row.ID; !Add(std::move(row))) {
                Log::Error("IDがかぶっています {} {} {} {}", T::tableName, id, rowNumber,
                           fmt::join(cells, ","));
                reader.LogCells();
            }
        }
    }

    /// False, and nothing added, when the id is taken.
    bool Add(T row) {
        if (!indexById.try_emplace(row.ID, parameters.size()).second) return false;
        parameters.push_back(std::move(row));
        return true;
    }

    /// Null when there is no such row.
    const T* Find(int id) const {
        const auto found = indexById.find(id);
        return found == indexById.end() ? nullptr : &parameters[found->second];
    }
    const T* Find(std::predicate<const T&> auto test) const { return FindIf(parameters, test); }

    /// For a row that has to exist: a missing one is logged as an error, and reads as blank.
    const T& Get(int id) const {
        if (const T* row = Find(id)) return *row;
        Log::Error("[Not found {}] {}", T::tableName, id);
        static const T blank;
        return blank;
    }

    std::vector<const T*> FindAll(std::predicate<const T&> auto test) const {
        std::vector<const T*> rows;
        for (const T& row : parameters) {
            if (test(row)) rows.push_back(&row);
        }
        return rows;
    }
    std::vector<const T*> GetAll() const {
        return FindAll([](const T&) { return true; });
    }

    int Count() const { return static_cast<int>(parameters.size()); }
    auto begin() const { return parameters.begin(); }
    auto end() const { return parameters.end(); }

private:
    std::deque<T> parameters;
    std::unordered_map<int, size_t> indexById;
};

}  // namespace Ombrisel2
