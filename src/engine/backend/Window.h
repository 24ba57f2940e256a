#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace Ombrisel2 {

class Engine;
class Renderer;

/// Where the screen is shown: a resizable window, or a surface that needs no display.
class Window {
public:
    /// Each gives null, and the reason in `error`, when it cannot be opened.
    /// The density of a new window where the display has room for it.
    static constexpr float preferredPixelsPerUnit = 1.5f;

    static std::unique_ptr<Window> Open(const std::string& title, std::string& error);
    static std::unique_ptr<Window> OpenOffscreen(float pixelsPerUnit, std::string& error);
    ~Window();

    /// Runs the engine in real time until it, the player or a signal asks to quit.
    void Run(Engine& engine);

    /// Draws without showing, and gives the number of draw calls.
    int Draw(const DrawList& list);
    /// What was last drawn, in rows from the top, three bytes a pixel; none when it cannot be read.
    struct Picture {
        int width = 0, height = 0;
        std::vector<uint8_t> rgb;
    };
    Picture ReadPicture() const;

private:
    Window() = default;

    static std::unique_ptr<Window> Create(const std::string& title, Vec2 size, uint32_t flags,
                                          std::string& error);
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(int change, Engine& engine);
    void PostPointer(InputEvent::Type type, int x, int y, float notches = 0) const;
    void FollowTextFocus();
    /// Shows the scene unless it looks as it did.
    void Present();
    /// From the world to the window's own coordinates.
    Affine WorldToWindow() const;

    SDL_Window* window = nullptr;
    SDL_Renderer* device = nullptr;
    std::unique_ptr<Renderer> renderer;

    DrawList next;
    std::optional<DrawList> shown;
    bool minimized = false;
    bool paused = false;
};

}  // namespace Ombrisel2
