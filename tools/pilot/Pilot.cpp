/*
 * Owns the engine and drives it frame by frame. Input goes through Send, which posts an event at
 * the last pointer position and steps once, so that gestures are built from single frames. Step is
 * where frames are counted, a quit is noticed and a failed game is thrown out of. Start replaces
 * the engine, while the frame count, the captured errors and the window live on across starts.
 */
#include "pilot/Pilot.h"

#include <algorithm>

#include <SDL_image.h>
#include <fmt/ranges.h>

#include "engine/backend/Desktop.h"
#include "engine/backend/Window.h"
#include "engine/render/Canvas.h"

namespace Ombrisel2 {
namespace {

/// Labels find out that they overflow when they are drawn, so the scene is traced this often.
constexpr int framesBetweenTraces = 20;

}  // namespace

Pilot::Pilot(PilotOptions given) : options(std::move(given)) {
    // The capture of errors is a member and so runs already, which lets Errors tell of a failed
    // first start too.
    if (options.home.empty()) options.home = scratch.path / "home";
    Log::EnableOutput(false);
    Start();
}

// Defined here because the header only declares Window, and deleting it needs the whole type.
Pilot::~Pilot() = default;

void Pilot::Start() {
    // The old engine goes before a platform is made on the same data folder.
    engine.reset();
    // Each start gets the next seed, so starts differ from one another while the whole run still
    // repeats: seed 1 gives 1, 2, 3.
    Platform platform = Desktop::Headless(options.home, options.seed + starts++);
    platform.tableFolder = options.tables;
    platform.systemLanguage = options.language;
    platform.resourceFolders.insert(platform.resourceFolders.begin(), options.overlays.begin(),
                                    options.overlays.end());
    // Comes last, so that it can override anything set above.
    if (options.adapt) options.adapt(platform);
    quit = false;
    options.boot(engine.emplace(std::move(platform)));
}

void Pilot::Step(int count) {
    // A quit cuts the count short: if the second of five frames asks for it, the other three are
    // not run.
    for (; count > 0 && !quit; --count) {
        engine->Step();
        if (++frames % framesBetweenTraces == 0) Canvas::DrawScene(list);
        if (engine->IsQuitRequested()) Quit();
        StopIfTheGameEnded();
        if (afterFrame) afterFrame();
    }
}

void Pilot::StopIfTheGameEnded() const {
    if (options.stopWhenTheGameEnds && (engine->IsHalted() || engine->ExitStatus() != 0)) throw GameEnded();
}

bool Pilot::Await(const std::string& what, const std::function<bool()>& condition, int mostFrames) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    // Once the game has quit no step can change anything, and the wait fails at once.
    for (; !condition(); Step()) {
        if (mostFrames-- > 0 && !quit) continue;
        Log::Error("Stalled waiting for {} in {}", what, fmt::join(Sight::Take().screens, ", "));
        return false;
    }
    return true;
}

void Pilot::Send(InputEvent event) {
    event.position = ScreenToWorld(pointer);
    Input::Post(std::move(event));
    Step();
}

void Pilot::Press(Vec2 point) {
    pointer = point;
    Send({InputEvent::Type::PointerDown});
}

void Pilot::Move(Vec2 point) {
    pointer = point;
    Send({InputEvent::Type::PointerMove});
}

void Pilot::Release() {
    Send({InputEvent::Type::PointerUp});
}

void Pilot::Wheel(Vec2 point, float notches) {
    pointer = point;
    Send({.type = InputEvent::Type::Wheel, .notches = notches});
}

void Pilot::Type(const std::string& text) {
    Send({.type = InputEvent::Type::Text, .text = text});
}

void Pilot::Hit(Key key) {
    // Down and up are posted together and reach the game in the same frame.
    Input::Post({.type = InputEvent::Type::KeyDown, .key = key});
    Send({.type = InputEvent::Type::KeyUp, .key = key});
}

void Pilot::TapAt(Vec2 point) {
    Press(point);
    Release();
}

bool Pilot::Tap(const std::string& name) {
    std::optional<Control> control;
    const bool found = Await("the control " + name, [&] {
        // Keeps the sighting of the frame before, and accepts only two in a row less than a unit
        // apart. A control seen at y 100, 110 and 110.4 is tapped on the third look; one that
        // vanishes starts over.
        const std::optional<Control> before = std::exchange(control, Sight::Take().Find(name));
        return before && control && glm::distance(before->point, control->point) < 1;
    });
    if (found) TapAt(control->point);
    return found;
}

void Pilot::Drag(Vec2 from, Vec2 to, int count) {
    Press(from);
    // The last move lands exactly on `to`. Six moves from 0 to 60 stop at 10, 20 and so on, and
    // with the press and release take eight frames.
    for (int i = 1; i <= count; ++i) Move(glm::mix(from, to, static_cast<float>(i) / count));
    Release();
}

void Pilot::Pause() {
    engine->SetPaused(true);
    engine->SetPaused(false);
}

void Pilot::Restart() {
    // A game that has quit was already told so by NotifyQuit.
    if (!quit) engine->SetPaused(true);
    Start();
    StopIfTheGameEnded();
}

void Pilot::StartAfresh() {
    for (const char* file : {"savedata.dat", "preferences.txt"}) std::filesystem::remove(options.home / file);
    Start();
    StopIfTheGameEnded();
}

void Pilot::Quit() {
    // The exchange makes sure that the engine is told once, however often this is called.
    if (!std::exchange(quit, true)) engine->NotifyQuit();
}

int Pilot::Draw() {
    std::string reason;
    // Opened on the first drawing and then kept; after a failure the next call tries again.
    if (!window) window = Window::OpenOffscreen(options.pixelsPerUnit, reason);
    if (!window) {
        Log::Error("Cannot draw: {}", reason);
        return 0;
    }
    Canvas::DrawScene(list);
    return window->Draw(list);
}

bool SavePng(const std::filesystem::path& file, int width, int height, const uint8_t* rgb) {
    // The surface borrows the pixels without copying or changing them, so `rgb` must last until
    // the save is done; the cast only suits SDL's signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb), width, height, 24,
                                                              3 * width, SDL_PIXELFORMAT_RGB24);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

bool Pilot::Shot(const std::filesystem::path& file) {
    Draw();
    // Without a window the picture stays empty, which counts as not saved.
    const Window::Picture picture = window ? window->ReadPicture() : Window::Picture();
    const bool saved =
        !picture.rgb.empty() && SavePng(file, picture.width, picture.height, picture.rgb.data());
    if (!saved) Log::Error("Cannot write {}", file.string());
    return saved;
}

std::vector<std::string> Pilot::Errors() const {
    std::vector<std::string> distinct;
    for (const std::string& line : errors.lines) {
        if (std::ranges::find(distinct, line) == distinct.end()) distinct.push_back(line);
    }
    return distinct;
}

}  // namespace Ombrisel2
