/*
 * Packs each play event into a name with integer parameters and sends it through one replaceable
 * function.
 */
#include "core/service/GameAnalytics.h"

#include "engine/base/Log.h"

namespace Ombrisel2::GameAnalytics {
namespace {

// Calling an empty `std::function` throws, so reporting is turned off with a function that does
// nothing, not with an empty one.
void Send(const Event& event) {
    (*service)(event);
}

}  // namespace

// `QuestPlay(2, 5)` is written as "Analytics StagePlay ChapterID=2 QuestID=5"; the parameters keep
// the order in which they were listed.
void WriteToLog(const Event& event) {
    std::string line = event.name;
    for (const auto& [name, value] : event.parameters) line += fmt::format(" {}={}", name, value);
    Log::Info("Analytics {}", line);
}

void QuestPlay(int chapterID, int questID) {
    Send({"StagePlay", {{"ChapterID", chapterID}, {"QuestID", questID}}});
}

void QuestClear(int chapterID, int questID, int time) {
    Send({"StageClear", {{"ChapterID", chapterID}, {"QuestID", questID}, {"Time", time}}});
}

void BattleResult(int chapterID, int questID, int panelID, int win, int lose) {
    Send({"BattleResult",
          {{"ChapterID", chapterID},
           {"QuestID", questID},
           {"PanelID", panelID},
           {"win", win},
           {"lose", lose}}});
}

void QuestPlayCount(int chapterID, int questID, int count) {
    Send({"QuestPlayCount", {{"ChapterID", chapterID}, {"QuestID", questID}, {"Count", count}}});
}

void ChapterClear(int chapterID, int time) {
    Send({"ChapterClear", {{"ChapterID", chapterID}, {"Time", time}}});
}

}  // namespace Ombrisel2::GameAnalytics
