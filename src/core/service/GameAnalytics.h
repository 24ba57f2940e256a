#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/RunStatic.h"

/// The events that the game reports about play. Times are in whole seconds.
namespace Ombrisel2::GameAnalytics {

struct Event {
    std::string name;
    std::vector<std::pair<std::string, int>> parameters;
};

void WriteToLog(const Event& event);

/// Where events go. As the game ships that is the log, and nothing leaves the machine.
inline RunStatic<std::function<void(const Event&)>> service{WriteToLog};

void QuestPlay(int chapterID, int questID);
void QuestClear(int chapterID, int questID, int time);
/// `win` and `lose` are 1 or 0; both are 0 for a draw.
void BattleResult(int chapterID, int questID, int panelID, int win, int lose);
void QuestPlayCount(int chapterID, int questID, int count);
void ChapterClear(int chapterID, int time);

}  // namespace Ombrisel2::GameAnalytics
