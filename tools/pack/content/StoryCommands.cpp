/*
 * Keeps the fixed table of cut-scene commands with the kinds of their parameters. An entry's
 * position is its number, so inserting or removing one renumbers all that follow. FindStoryCommand
 * turns a name into a pointer into that table, and Code gets the number back from such a pointer's
 * distance to the start.
 */
#include "pack/content/StoryCommands.h"

#include <algorithm>
#include <array>

namespace Ombrisel2::Pack {

namespace {

using enum StoryParameter;

/// In the order of their numbers.
constexpr std::array<StoryCommand, 47> commands{{
    {"None"},
    {"SerifU", Speaker, Text},
    {"SerifD", Speaker, Text},
    {"SSCreate", Placement, NewActor},
    {"SSMove", Actor, Destination},
    {"SSAnim", Actor, Word},
    {"Wait", Decimal},
    {"Shake", Integer},
    {"Fadeout", Decimal},
    {"Fadein", Decimal},
    {"PanelFocus"},
    {"PrefabOpe", Integer, Picture},
    {"BGM", Music, Option},
    {"SE", Sound, Option},
    {"SystemMessage", Integer, Text},
    {"SSFlip", Actor, Integer},
    {"CloseSystemMessage", Integer},
    {"Gold", Integer, Option},
    {"Crystal", Integer, Option},
    {"Item", Item, Integer},
    {"EventFlagIf", Condition, Scene},
    {"EventFlagAdd", Assignment},
    {"ToTitle"},
    {"GoToCutScene", Scene},
    {"QuestLvEventFlagIf", Condition, Scene},
    {"QuestLvEventFlagAdd", Assignment},
    {"QuestFlagAadd"},
    {"SubIdJump", Label},
    {"UseGold"},
    {"UseCrystal"},
    {"HPAdd", Decimal},
    {"AppearEnemy", Label, Enemy},
    {"Warp"},
    {"Select", Text, Integer},
    {"SelectText", Text, Label},
    {"IfGold", Integer, Label},
    {"IfCrystal", Integer, Label},
    {"IfItem", Item, Label},
    {"IfEquip", Equipment, Label},
    {"IfRand", Integer, Label},
    {"IfLeader", Speaker, Label},
    {"PanelAnime"},
    {"GetEquip", Equipment},
    {"PanelMove"},
    {"End"},
    {"LeaderDirection", Integer, Label},
    {"SpriteZOffset", Actor, Decimal},
}};

}  // namespace

// Looks itself up by name, so a copy of an entry works too: "Wait" gives 6. The name must be in
// the table.
int StoryCommand::Code() const {
    return static_cast<int>(FindStoryCommand(name) - commands.data());
}

// Read off the parameter kinds, so a new command with a label or a scene counts by itself. End has
// no parameters and must be named.
bool StoryCommand::Branches() const {
    return first == Label || second == Label || first == Scene || second == Scene || name == "End";
}

// Listed by name, because the parameter kinds can't tell these from the rest.
bool StoryCommand::ActsInReplay() const {
    return name == "GetEquip" || name == "AppearEnemy" || name == "HPAdd" || name == "Warp";
}

const StoryCommand* FindStoryCommand(std::string_view name) {
    const auto found = std::ranges::find(commands, name, &StoryCommand::name);
    return found == commands.end() ? nullptr : &*found;
}

}  // namespace Ombrisel2::Pack
