#pragma once

#include <map>
#include <memory>

#include "data/master/ParamLoader.h"
#include "engine/routine/Routine.h"

namespace Ombrisel2 {

/// The tables that come one file to a board, each loaded on first use and then kept.
template <class T>
class ParameterList {
public:
    using Table = ParamLoader<T>;

    static std::string FileName(int id) { return fmt::format("{}{:04}", T::tableName, id); }

    /// Ends without a pause when the table is already there, or is packaged. A table whose file did not
    /// come is kept too, empty.
    Routine LoadMaster(int id, std::function<void(const Table&)> done = {}) {
        if (!IsLoaded(id)) {
            // Shared with the loading job, which may outlive this routine.
            const auto load = std::make_shared<PendingLoad>();
            load->table.Load(FileName(id), [load](bool) { load->ended = true; });
            while (!load->ended) co_yield NextFrame;
            Add(id, std::move(load->table));
        }
        if (done) done(Get(id));
    }

    /// Loads the table before it returns, if its source allows that; otherwise it stays unloaded.
    void TryLoadAtOnce(int id) {
        if (IsLoaded(id)) return;
        if (const std::optional<std::string> csv = TableSource::ReadAtOnce(FileName(id)))
            masterList[id].ConvertCSV(*csv);
    }

    void Add(int id, Table table) { masterList.try_emplace(id, std::move(table)); }
    bool IsLoaded(int id) const { return masterList.contains(id); }

    /// A table that was never loaded is logged as an error, and reads as empty.
    const Table& Get(int id) const {
        if (IsLoaded(id)) return masterList.at(id);
        Log::Error("{} is not loaded", FileName(id));
        static const Table empty;
        return empty;
    }

private:
    struct PendingLoad {
        Table table;
        bool ended = false;
    };

    std::map<int, Table> masterList;
};

}  // namespace Ombrisel2
