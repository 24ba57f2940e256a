#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/content/Content.h"
#include "pack/content/StoryCommands.h"

namespace Ombrisel2::Pack {

/// The rows of one scene: checks each command's parameters and turns names and labels into numbers.
class SceneRows {
public:
    /// `isReplayed` when the event viewer lists the scene.
    SceneRows(Content& content, int id, bool isReplayed) : content(content), id(id), isReplayed(isReplayed) {}

    void Add(const Place& place, std::string_view command, std::string first = "", std::string second = "");
    /// Names the next row.
    void AddLabel(const Place& place, const std::string& name);

    /// Writes the rows to the cut-scene table, now that every label is known.
    void Finish(const Place& header);

private:
    struct Row {
        Place place;
        int section = 0;
        const StoryCommand* command = nullptr;
        std::array<std::string, 2> parameters;
    };

    std::string Compile(const Place& place, StoryParameter kind, const std::string& value);
    std::string SpeakerId(const Place& place, const std::string& name) const;
    bool IsMusic(const std::string& file) const;
    std::string Resolve(const Place& place, StoryParameter kind, const std::string& value) const;

    Content& content;
    int id;
    bool isReplayed;
    std::vector<Row> rows;
    std::map<std::string, int> sections;
    std::set<std::string> actors;
};

}  // namespace Ombrisel2::Pack
