/*
 * Checks and reads a script row's text parameters as numbers. Int and Float turn text that is no
 * number into 0, so a bad row shows only through IsWellFormed, which has to be asked first.
 */
#include "shell/cutscene/CutSceneRow.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Ombrisel2 {

bool CutSceneRow::IsWellFormed() const {
    const auto isInt = [this](int index) { return ParseInt(Text(index)).has_value(); };
    const auto isFloat = [this](int index) { return ParseFloat(Text(index)).has_value(); };

    using enum CutSceneCommand;
    switch (Command()) {
        case SerifU:
        case SerifD:
        case SystemMessage:
        case Gold:
        case Crystal:
        case Item:
        case AppearEnemy:
        case Select:
        case SelectText:
        case IfGold:
        case IfCrystal:
        case IfItem:
        case IfEquip:
        case IfRand:
        case IfLeader:
        case LeaderDirection: return isInt(0) && isInt(1);
        case Shake:
        case PrefabOpe:
        case CloseSystemMessage:
        case GoToCutScene:
        case SubIdJump:
        case GetEquip: return isInt(0);
        // The first parameter of these is a name, so only the second has to be a number.
        case SE:
        case EventFlagIf:
        case QuestLvEventFlagIf: return isInt(1);
        case Wait:
        case Fadeout:
        case Fadein:
        case HPAdd: return isFloat(0);
        case SpriteZOffset: return isFloat(1);
        // Rows that pack numbers into a longer text, such as SSCreate and SSMove, pass here too;
        // the stage parses that text and rejects it itself.
        default: return true;
    }
}

int CutSceneRow::Int(int index) const {
    return ParseInt(Text(index)).value_or(0);
}

float CutSceneRow::Float(int index) const {
    return ParseFloat(Text(index)).value_or(0);
}

void CutSceneRow::Reject(std::string_view reason) const {
    Log::Error("Cut scene {} skips command {} ({}, {}): {}", master->mainId, master->command, Text(0),
               Text(1), reason);
}

}  // namespace Ombrisel2
