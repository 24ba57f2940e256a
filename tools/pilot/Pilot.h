#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "pilot/Sight.h"
#include "pilot/TemporaryFolder.h"

namespace Ombrisel2 {

class Window;

struct PilotOptions {
    /// The data folder; a fresh temporary one when empty.
    std::filesystem::path home;
    int64_t seed = 1;
    SystemLanguage language = SystemLanguage::Other;
    /// The density of the pictures that it draws, in pixels a unit.
    float pixelsPerUnit = 2;
    /// Plain CSV files that replace the built tables of the same names.
    std::filesystem::path tables;
    /// Resources that are looked for before the built ones.
    std::vector<std::filesystem::path> overlays;
    /// Changes the platform before each start, for tests that bring services of their own.
    std::function<void(Platform&)> adapt;
    /// What each start does with its new engine.
    std::function<void(Engine&)> boot = StartGame;
    /// Whether stepping or starting again throws `Pilot::GameEnded` once the game has ended itself for a
    /// failure, for a mode that goes on to call the game directly, and would meet what it never made.
    bool stopWhenTheGameEnds = false;
};

/// Runs the real game with no window and faster than real time, through the same events as a player.
/// Positions are in screen units from the top left.
class Pilot {
public:
    struct GameEnded {};

    explicit Pilot(PilotOptions options = {});
    ~Pilot();

    void Step(int count = 1);
    /// Steps until the condition holds. Running out of frames first is a stall, which is an error.
    bool Await(const std::string& what, const std::function<bool()>& condition, int mostFrames = 1800);

    /// Each takes one frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Wheel(Vec2 point, float notches);
    void Type(const std::string& text);
    void Hit(Key key);
    void Back() { Hit(Key::Escape); }

    void TapAt(Vec2 point);
    /// Waits for the control to be there and at rest, and taps it.
    bool Tap(const std::string& name);
    void Drag(Vec2 from, Vec2 to, int frames = 6);

    /// The app's pause and its return.
    void Pause();
    /// The app's pause, and then a cold start from the data folder alone.
    void Restart();
    /// A cold start with the data folder's save and preferences gone.
    void StartAfresh();
    /// Ends the game as closing its window does.
    void Quit();
    bool HasQuit() const { return quit; }
    /// Throws `GameEnded` where the options ask for it and the game has ended itself for a failure.
    void StopIfTheGameEnded() const;
    /// The status with which the game itself asked to end, as the game would exit with it; 0 for none.
    int GameExitStatus() const { return engine ? engine->ExitStatus() : 0; }

    bool Shot(const std::filesystem::path& file);
    /// Draws the present frame, and gives the number of draw calls.
    int Draw();

    /// The errors of the game's log and the pilot's own, each once.
    std::vector<std::string> Errors() const;
    int64_t Frames() const { return frames; }
    const std::filesystem::path& Home() const { return options.home; }

    /// Runs after every frame.
    std::function<void()> afterFrame;

private:
    void Start();
    void Send(InputEvent event);

    PilotOptions options;
    TemporaryFolder scratch;
    Log::Capture errors{Log::Level::Error};
    std::unique_ptr<Window> window;
    std::optional<Engine> engine;

    DrawList list;
    Vec2 pointer{0};
    int64_t frames = 0;
    int starts = 0;
    bool quit = false;
};

/// Writes rows of three bytes a pixel, from the top, as a PNG.
bool SavePng(const std::filesystem::path& file, int width, int height, const uint8_t* rgb);

}  // namespace Ombrisel2
