#include <cmath>
#include <fstream>

#include "pilot/BoardStaging.h"
#include "pilot/Duel.h"
#include "pilot/Modes.h"

namespace Ombrisel2 {
namespace {

constexpr int themes = 9;
constexpr int framesOnABoard = 240;
constexpr int movesInABattle = 6;
constexpr int framesBetweenDraws = 2;

/// A figure of /proc/self/status, such as the resident size now or at its peak, in MiB.
double StatusMiB(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

/// Steps and draws, as a window would, so that the sheets of what is shown reach the graphics device.
void Watch(Pilot& pilot, int frames) {
    for (int frame = 0; frame < frames; frame += framesBetweenDraws) {
        pilot.Step(framesBetweenDraws);
        pilot.Draw();
    }
}

/// Like the duel's wait, but a battle that has ended is no stall.
bool AwaitTurnQuietly(Pilot& pilot) {
    for (int frame = 0; frame < 900; frame += framesBetweenDraws) {
        if (Duel::IsPlayersTurn()) return true;
        Watch(pilot, framesBetweenDraws);
    }
    return false;
}

/// The first quest of the chapter whose ground the theme is.
int QuestOfTheme(int theme) {
    return theme == 1 ? 1 : (theme - 1) * 100 + 1;
}

}  // namespace

Json VisitThemes(Pilot& pilot, int rounds) {
    Json afterBattles = Json::array();
    double mostGrowth = 0;
    double previous = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int theme = 1; theme <= themes; ++theme) {
            Staging::OpenBoardAt(pilot, QuestOfTheme(theme), PanelEffect::Start);
            Watch(pilot, framesOnABoard);
            Duel::Open(pilot, {.themeId = theme}, Staging::MakeRich);
            for (int move = 0; move < movesInABattle && AwaitTurnQuietly(pilot); ++move) {
                Watch(pilot, 30);
                Duel::PlayBestMove(pilot);
            }
            Watch(pilot, 60);
            const double resident = StatusMiB("VmRSS:");
            afterBattles.push_back(std::round(resident * 10) / 10);
            // The first round fills the caches; after it, a battle should leave no more behind than the last.
            if (round > 0) mostGrowth = std::max(mostGrowth, resident - previous);
            previous = resident;
        }
    }
    return {{"peak_rss_mib", std::round(StatusMiB("VmHWM:") * 10) / 10},
            {"rss_after_battles_mib", afterBattles},
            {"growth_mib_max", std::round(mostGrowth * 10) / 10}};
}

}  // namespace Ombrisel2
