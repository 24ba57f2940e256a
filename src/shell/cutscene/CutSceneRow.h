#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/master/CutSceneMaster.h"

namespace Ombrisel2 {

/// The `command` of a script's row. The numbers are those of the table.
enum class CutSceneCommand {
    None,
    SerifU,
    SerifD,
    SSCreate,
    SSMove,
    SSAnim,
    Wait,
    Shake,
    Fadeout,
    Fadein,
    PanelFocus,
    PrefabOpe,
    BGM,
    SE,
    SystemMessage,
    SSFlip,
    CloseSystemMessage,
    Gold,
    Crystal,
    Item,
    EventFlagIf,
    EventFlagAdd,
    ToTitle,
    GoToCutScene,
    QuestLvEventFlagIf,
    QuestLvEventFlagAdd,
    QuestFlagAadd,
    SubIdJump,
    UseGold,
    UseCrystal,
    HPAdd,
    AppearEnemy,
    Warp,
    Select,
    SelectText,
    IfGold,
    IfCrystal,
    IfItem,
    IfEquip,
    IfRand,
    IfLeader,
    PanelAnime,
    GetEquip,
    PanelMove,
    End,
    LeaderDirection,
    SpriteZOffset,
};

/// A row of a script as the player reads it.
class CutSceneRow {
public:
    explicit CutSceneRow(const CutSceneMaster& master) : master(&master) {}

    CutSceneCommand Command() const { return static_cast<CutSceneCommand>(master->command); }
    /// Whether the parameters that its command reads as numbers are numbers.
    bool IsWellFormed() const;

    const std::string& Text(int index) const { return master->parameter.at(index); }
    int Int(int index) const;
    float Float(int index) const;

    /// Logs why the row is skipped.
    void Reject(std::string_view reason) const;

private:
    const CutSceneMaster* master;
};

}  // namespace Ombrisel2
