#pragma once

#include <string_view>

namespace Ombrisel2::Pack {

/// What a command's parameter holds, and so how it is checked.
enum class StoryParameter {
    Unused,
    Integer,
    /// An integer that may be left out, for 0.
    Option,
    Decimal,
    Word,
    Speaker,
    Text,
    Label,
    Scene,
    Item,
    Equipment,
    Enemy,
    Music,
    Sound,
    Picture,
    /// "x:y:z:figure"
    Placement,
    /// The name under which a figure is put on the stage.
    NewActor,
    Actor,
    /// "x:y:z:seconds"
    Destination,
    Condition,
    Assignment,
};

/// One command of the game's cut-scene player.
struct StoryCommand {
    std::string_view name;
    StoryParameter first = StoryParameter::Unused;
    StoryParameter second = StoryParameter::Unused;

    /// Its number in the table.
    int Code() const;
    /// Whether the next row to run may be another than the one below it.
    bool Branches() const;
    /// Whether it changes the saved game even when the event viewer replays it.
    bool ActsInReplay() const;
};

/// The command of that name, or null.
const StoryCommand* FindStoryCommand(std::string_view name);

}  // namespace Ombrisel2::Pack
