#pragma once

#include "engine/routine/Routine.h"

namespace Ombrisel2::GameFlow {

/// Opens the next chapter if the player has its crowns and has cleared the main quests of the present one,
/// and tells whether it did. A new game's first chapter asks for nothing.
bool TryUnlockChapter();
/// Whether the quest lies in an open chapter.
bool IsValidQuestId(int questId);

/// After the first clear of a quest, marks the quests that it opens as new and announces each.
Routine UnlockQuest();
/// Shows a chapter's name and description, and ends once the player has closed them.
Routine AnnounceChapter(int chapterId);
/// Announces the newest chapter, after a pause.
Routine PopupUnlockChapter();

}  // namespace Ombrisel2::GameFlow
