#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>

#include "battle/BattleRoot.h"
#include "battle/view/BattleChara.h"
#include "battle/view/BattleEffect.h"
#include "battle/view/BattlePanel.h"
#include "pilot/Duel.h"
#include "pilot/FullBoard.h"
#include "pilot/Modes.h"

namespace Ombrisel2 {
namespace {

constexpr int timedFrames = 1200;
constexpr int framesBetweenDraws = 40;
/// About as fast as a long capture sends them.
constexpr int framesBetweenBalls = 6;
/// A scene goes on building itself in its first frames.
constexpr int framesOfALoad = 3;

/// Times the frames of one scene. The time is the thread's own, so a busy machine adds little to it.
class Timings {
public:
    explicit Timings(Pilot& pilot) : pilot(pilot) {}

    /// Loads the running scene again, from the save.
    void Reload() {
        Engine::Get().LoadScene(Engine::Get().SceneName());
        double total = 0;
        for (int i = 0; i < framesOfALoad; ++i) total += TimeFrame([] {});
        sceneLoad = total;
    }

    /// `act` is given the frame's number, and what it does counts toward that frame.
    void Measure(const std::function<void(int frame)>& act) {
        for (int frame = 0; frame < timedFrames; ++frame) {
            logic.push_back(TimeFrame([&] { act(frame); }));
            if (frame % framesBetweenDraws == 0) drawCalls = std::max(drawCalls, pilot.Draw());
        }
    }

    Json Report() {
        std::ranges::sort(logic);
        return {{"logic_ms_mean", std::reduce(logic.begin(), logic.end()) / timedFrames},
                {"logic_ms_p99", logic[timedFrames * 99 / 100]},
                {"draw_calls_max", drawCalls},
                {"scene_load_ms_max", sceneLoad}};
    }

private:
    static double Milliseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        const auto time = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
        return std::chrono::duration<double, std::milli>(time).count();
    }

    /// Steps the engine itself, since the pilot's step also traces the scene now and then.
    static double TimeFrame(const std::function<void()>& act) {
        const double start = Milliseconds();
        act();
        Engine::Get().Step();
        return Milliseconds() - start;
    }

    Pilot& pilot;
    std::vector<double> logic;
    int drawCalls = 0;
    double sceneLoad = 0;
};

/// Stands a figure on every cell, of as many kinds as there are.
void FillBattleBoard() {
    GamePanel& board = BattleRoot::Data().panel;
    board.map.fill(true);
    BattlePanel::Required().SyncPanels();

    std::vector<int> kinds;
    for (const FigureMaster& figure : Masters().figureMaster) kinds.push_back(figure.ID);
    for (const Cell cell : cellsByRow) {
        if (board.putFigure[cell]) continue;
        board.putFigure[cell] = {.player = cell.Index() % Side::Count,
                                 .figureId = kinds[cell.Index() * kinds.size() / Cell::count]};
        BattleChara::Required().CreateFieldFigure(cell);
    }
}

void SendBall(int number) {
    BattleEffect::CreateBall(
        BattleRoot::GetPanelPosition(cellsByRow[number % Cell::count]),
        {allElements[number % allElements.size()], number, number % Side::Count, Gauge::HP});
}

Json TimeBattle(Pilot& pilot) {
    Timings timings(pilot);
    Duel::Open(pilot, {.enemyId = 323, .rank = 14, .characterId = 5, .themeId = 3}, Staging::MakeRich);
    timings.Reload();
    if (Duel::AwaitTurn(pilot)) FillBattleBoard();
    timings.Measure([](int frame) {
        if (frame % framesBetweenBalls == 0) SendBall(frame / framesBetweenBalls);
    });
    return timings.Report();
}

Json TimeBoard(Pilot& pilot) {
    Timings timings(pilot);
    Staging::OpenFullBoard(pilot);
    timings.Reload();
    timings.Measure([](int) {});
    return timings.Report();
}

}  // namespace

Json Bench(Pilot& pilot) {
    const Json board = TimeBoard(pilot);
    const Json battle = TimeBattle(pilot);
    Json report{{"board", board}, {"battle", battle}};
    for (const auto& [name, figure] : board.items()) report[name] = std::max(figure, battle[name]);
    return report;
}

}  // namespace Ombrisel2
