/*
 * Checks the commands of one scene as they arrive and writes them to the table in a second pass.
 * Add compiles both parameters at once, while AddLabel opens a new numbered section; labels stay
 * as names until Finish, because a jump may come before its label. Checks on actors depend on the
 * rows added so far, so rows must be added in playing order and Finish called last. The character
 * and music tables are searched during Add and must already hold their rows.
 */
#include "pack/content/SceneRows.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace Ombrisel2::Pack {

namespace {

// `expected` completes the sentence "... is not ...", so it is worded as a noun phrase or an
// adjective.
void Expect(const Place& place, bool holds, std::string_view value, std::string_view expected) {
    if (!holds) place.Fail(fmt::format("\"{}\" is not {}", value, expected));
}

/// The last of four fields between colons, of which the first three are a position.
std::string_view AfterPosition(const Place& place, std::string_view value) {
    const auto fields = Split(value, ':');
    // The count is tested first, which keeps the indexing in range. The parses are tested for
    // success and not for their value, so a position of 0:0:0 passes. The fourth field is left to
    // the caller.
    const bool isSound =
        fields.size() == 4 && ParseFloat(fields[0]) && ParseFloat(fields[1]) && ParseFloat(fields[2]);
    Expect(place, isSound, value, "x:y:z and one more field");
    return fields[3];
}

}  // namespace

void SceneRows::Add(const Place& place, std::string_view name, std::string first, std::string second) {
    const StoryCommand* command = FindStoryCommand(name);
    if (!command) place.Fail(fmt::format("there is no command {}", name));
    if (isReplayed && command->ActsInReplay()) {
        place.Fail(fmt::format("{} would act again each time the event viewer plays this scene", name));
    }
    // The number of labels so far is the current section: rows before the first label are in
    // section 0, those after it in section 1.
    rows.push_back({place,
                    static_cast<int>(sections.size()),
                    command,
                    {Compile(place, command->first, first), Compile(place, command->second, second)}});
    // The scene goes on after the battle in a new window, whose stage is empty.
    if (name == "AppearEnemy") actors.clear();
}

void SceneRows::AddLabel(const Place& place, const std::string& name) {
    // Counts from 1, as 0 is the part before the first label. The number equals the size of the
    // map after insertion, which is what Add gives to the rows that follow.
    if (!sections.try_emplace(name, sections.size() + 1).second) {
        place.Fail(fmt::format("the label {} is there twice", name));
    }
    // A jump finds a section by its rows, so even an empty one needs a row.
    Add(place, "None");
}

void SceneRows::Finish(const Place& header) {
    if (rows.empty()) header.Fail("the scene is empty");
    // Parameters were checked in Add; only labels can still fail here, and the row's own place is
    // what lets the message name the right line.
    for (const auto& [place, section, command, parameters] : rows) {
        content.tables.at("cutscenemaster")
            .Add(place, {{"scene", std::to_string(id)},
                         {"section", std::to_string(section)},
                         {"command", std::to_string(command->Code())},
                         {"first", Resolve(place, command->first, parameters[0])},
                         {"second", Resolve(place, command->second, parameters[1])}});
    }
}

// Returns the value to store for one parameter, or fails. Most kinds only check it and give it
// back unchanged; a speaker becomes an id, and an empty option becomes 0.
std::string SceneRows::Compile(const Place& place, StoryParameter kind, const std::string& value) {
    static const std::regex condition(R"(\w+(>=|<=|==|!=|<|>)-?\d+)");
    // Takes =, += and -= with a whole number and no spaces, such as Door=-2 or Door-=1.
    static const std::regex assignment(R"(\w+[-+]?=-?\d+)");
    using enum StoryParameter;

    // This has to come before the next test, which would reject an empty option as missing. After
    // both, only Unused can still be empty.
    if (value.empty() && kind == Option) return "0";
    if (value.empty() && kind != Unused) place.Fail("a parameter is missing");
    References& references = content.references;
    switch (kind) {
        case Unused: Expect(place, value.empty(), value, "needed"); break;
        case Integer:
        case Option: Expect(place, ParseInt(value).has_value(), value, "a whole number"); break;
        case Decimal: Expect(place, ParseFloat(value).has_value(), value, "a number"); break;
        // A label passes unchecked, since it may not have been added yet; Resolve fails if it
        // never was.
        case Word:
        case Label: break;
        case Speaker: return SpeakerId(place, value);
        case Music: Expect(place, IsMusic(value), value, "a file of the music table"); break;
        // Require only records the name. Whether it exists is settled by References::Check, so the
        // sources that define it may be read later.
        case Text: references.Require(place, Kind::text, value); break;
        case Scene: references.Require(place, "cutscenemaster", value); break;
        case Item: references.Require(place, "itemmaster", value); break;
        case Equipment: references.Require(place, "equipmaster", value); break;
        case Enemy: references.Require(place, "enemymaster", value); break;
        case Sound: references.Require(place, Kind::sound, value); break;
        // Scripts leave out the common folder: Bgs/Bg01 is looked up as the template
        // Prefabs/Bgs/Bg01, while the row keeps the short form.
        case Picture: references.Require(place, Kind::layout, "Prefabs/" + value); break;
        case Placement:
            references.Require(place, Kind::layout,
                               fmt::format("SpriteAnimFiles/Prefab/{}", AfterPosition(place, value)));
            break;
        // Compiling has a side effect here: the name becomes valid for Actor parameters from now
        // until AppearEnemy clears the set.
        case NewActor: actors.insert(value); break;
        case Actor: Expect(place, actors.contains(value), value, "on the stage"); break;
        // AfterPosition has checked x, y and z, so only the seconds are left to test.
        case Destination:
            Expect(place, ParseFloat(AfterPosition(place, value)).has_value(), value, "x:y:z:seconds");
            break;
        case Condition:
            Expect(place, std::regex_match(value, condition), value, "a test such as Door>=1");
            break;
        case Assignment:
            Expect(place, std::regex_match(value, assignment), value, "a change such as Door+=1");
            break;
    }
    return value;
}

// Scripts name a speaker by the `face` column and the row stores the `id`. When several characters
// share a face, the first row wins.
std::string SceneRows::SpeakerId(const Place& place, const std::string& name) const {
    for (const TableRow& row : content.tables.at("charactermaster").Rows()) {
        if (row.String("face") == name) return row.String("id");
    }
    place.Fail(fmt::format("there is no character {}", name));
}

bool SceneRows::IsMusic(const std::string& file) const {
    return std::ranges::any_of(content.tables.at("bgmmaster").Rows(),
                               [&](const TableRow& row) { return row.String("file") == file; });
}

// Maps a label to its section number and passes other kinds through, so Finish can call it for
// both parameters of a row.
std::string SceneRows::Resolve(const Place& place, StoryParameter kind, const std::string& value) const {
    if (kind != StoryParameter::Label) return value;
    const auto section = sections.find(value);
    if (section == sections.end()) place.Fail(fmt::format("there is no label {}", value));
    return std::to_string(section->second);
}

}  // namespace Ombrisel2::Pack
