#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace Ombrisel2 {

/// A named integer of the story.
struct CutSceneFlagInfo {
    std::string name;
    int value = 0;
};

/// The flags that cut-scene scripts set and test.
struct CutSceneFlagData {
    std::deque<CutSceneFlagInfo> flag;

    /// Null when there is no such flag.
    const CutSceneFlagInfo* FindNull(std::string_view name) const;
    /// Made at 0 when it is missing.
    CutSceneFlagInfo& Find(std::string_view name);
    void SetValue(std::string_view name, int value) { Find(name).value = value; }
    void AddValue(std::string_view name, int amount);

    /// Runs "name = 1", "name += 1" or "name -= 1" on the flag name + `suffix`. A missing or bad number is
    /// logged as an error, and changes nothing.
    void SetValueString(std::string_view assignment, std::string_view suffix = {});
    /// Tests the like with ">=", "<=", "==", "!=", "<" or ">". False without an operator; with a bad number,
    /// false and an error.
    bool CheckValueString(std::string_view condition, std::string_view suffix = {});
};

}  // namespace Ombrisel2
