#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "menus/party/CharacterSelectJob.h"

namespace Ombrisel2 {

namespace GameFlow {

enum class ValidationResult { Success, OverCost, InvalidFigureCount, InvalidCharacterFigure };

/// As a character id: the player chooses.
inline constexpr int anyCharacter = -1;

/// The round of character selection, troop editor and figure detail. They work on a copy of the troop, which
/// is stored only when it is valid. For a given character it begins and ends in the editor.
Routine TroopEditSequence(CharacterSelectJob::SelectType selectType, int characterID, int currentTroopIndex);

/// Stores the troop as that one of the character's, or says why not. `result` is told before any message.
Routine ValidateTroop(CharacterData* chara, TroopData troop, CharacterSelectJob::SelectType selectType,
                      std::function<void(ValidationResult)> result, int troopIndex);

/// Fits the selected character's hit points to its troop. During a quest it never heals.
void SetTroopHP(CharacterSelectJob::SelectType selectType);

}  // namespace GameFlow

}  // namespace Ombrisel2
