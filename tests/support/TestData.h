#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "data/global/DataSeams.h"
#include "data/global/GlobalData.h"

namespace Ombrisel2 {

/// A CSV row of `columns` cells that are "0" but for those given: `Row(27, {{0, "5"}, {2, "Face"}})`.
std::string Row(int columns, const std::map<int, std::string>& cells);

/// While it lives, `Masters()`, `LiveSave()` and `TextMaster` work on its own small tables, which start out
/// empty. It needs no engine; beside one, it stands in for `Global`. Rows go in as values, with
/// `figureMaster.Add(row)`, or as text, with `figureMaster.ConvertCSV(csv)`.
class TestData : public GlobalData {
public:
    TestData();
    ~TestData();

    /// A row with only its id set, for the test to fill in: `AddRow(itemMaster, 5).gold = 30;`. A row that is
    /// there already is given back as it is.
    template <class T>
    static T& AddRow(ParamLoader<T>& table, int id) {
        T row;
        row.ID = id;
        table.Add(row);
        return const_cast<T&>(*table.Find(id));
    }
    /// A figure of 2 HP, 1 MP and cost 3 that always hits, of which a troop may hold 9.
    FigureMaster& AddFigure(int id, std::initializer_list<FigureMaster::Element> elements = {});
    /// Adds texts, or replaces those of the same ids.
    void AddTexts(const std::map<int, std::string>& more);

    /// Adds the least that a new game needs, and begins one. Figures 1 (attack 2) and 2 (heal 1); character 1
    /// at rank 1, with both and its own figure 101; ranks 2 to 20 at 10 experience each; chapters 0 to 9 with
    /// a rank cap of 5 each; quest 1 on board 1; enemy 1, which is character 1 with figure 1, on the full
    /// stage 1.
    void StartNewGame();

private:
    std::map<int, std::string> texts;
    DataSeams outerSeams = dataSeams;
};

/// A test with a `TestData` and a fixed seed. It fails if anything is logged as an error, unless it has
/// taken that with `TakeErrors`.
class DataTest : public testing::Test, protected TestData {
protected:
    DataTest();
    void TearDown() override;

    std::vector<std::string> TakeErrors() { return std::exchange(errors.lines, {}); }

private:
    Log::Capture errors{Log::Level::Error};
};

}  // namespace Ombrisel2
