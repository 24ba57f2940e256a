/*
 * Opens an SDL window with an OpenGL renderer and runs the engine in it. Each round of Run turns
 * SDL events into input, takes the steps that are due, matches text input to the focus, and
 * presents the scene unless it looks like the one already shown. Drawing and pointer input both
 * place the screen with Letterbox, but drawing measures in pixels and input in window coordinates,
 * which differ on dense displays. `shown` holds the list last presented, and any window event
 * empties it to force a redraw.
 */
#include "engine/backend/Window.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/backend/Renderer.h"
#include "engine/base/FramePacer.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Engine.h"

namespace Ombrisel2 {
namespace {

/// The most of the display's height that a new window takes.
constexpr float displayShare = 0.94f;
// While minimized, Run wakes at least this often to see whether the engine wants to quit.
constexpr int minimizedPollMilliseconds = 250;

/// The largest rectangle of the screen's shape in the middle of an area.
SDL_Rect Letterbox(int width, int height) {
    // The tighter side decides: a 16 by 9 screen in an area of 1000 by 900 becomes 1000 by 563,
    // with bars of 168 above and 169 below.
    const float scale = std::min(width / screenSize.x, height / screenSize.y);
    // At least one pixel each way, so that WorldToWindow can be inverted even for a tiny window.
    const Vec2 size = glm::max(glm::round(screenSize * scale), 1.0f);
    const SDL_Point inner{static_cast<int>(size.x), static_cast<int>(size.y)};
    return {(width - inner.x) / 2, (height - inner.y) / 2, inner.x, inner.y};
}

bool IsVideoDriver(std::string_view name) {
    // The name is null until video is initialized, so this may be asked only after that has
    // succeeded.
    return name == SDL_GetCurrentVideoDriver();
}

void PostKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const Key key = code == SDLK_ESCAPE || code == SDLK_AC_BACK    ? Key::Escape
                    : code == SDLK_RETURN || code == SDLK_KP_ENTER ? Key::Enter
                    : code == SDLK_BACKSPACE                       ? Key::Backspace
                                                                   : Key::None;
    // Other keys are dropped here; typed characters arrive as SDL_TEXTINPUT instead.
    if (key == Key::None) return;
    Input::Post({.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp,
                 .key = key});
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, std::string& error) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Wayland cannot be reached without these, and its library would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // With no display, SDL falls back on drivers that show nothing.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsVideoDriver("offscreen") || IsVideoDriver("dummy")) {
        error = "there is no display to open a window on";
        return nullptr;
    }
    float scale = preferredPixelsPerUnit;
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
        const float fitting = displayShare * display.h / screenSize.y;
        // A display too small for the preferred scale gets exactly what fits; otherwise the scale
        // goes down to a half step, as from 2.7 to 2.5.
        scale = fitting < scale ? fitting : std::floor(fitting * 2) / 2;
    }
    return Create(title, screenSize * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, error);
}

std::unique_ptr<Window> Window::OpenOffscreen(float pixelsPerUnit, std::string& error) {
    // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain hint
    // would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    return Create("", screenSize * pixelsPerUnit, 0, error);
}

std::unique_ptr<Window> Window::Create(const std::string& title, Vec2 size, uint32_t flags,
                                       std::string& error) {
    // Asked for by name, because the software renderer that SDL would fall back on cannot filter or blend.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // SDL turns batching off when a driver is asked for by name, unless this hint is set. Draw
    // therefore has to flush.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Owned from the start, so that an early return lets the destructor release whatever has been
    // made.
    std::unique_ptr<Window> result(new Window);
    result->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(size.x), static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL);
    if (result->window) result->device = SDL_CreateRenderer(result->window, -1, SDL_RENDERER_ACCELERATED);
    if (!result->device) {
        error = std::string("OpenGL is not available: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(result->window, static_cast<int>(screenSize.x / 2),
                             static_cast<int>(screenSize.y / 2));
    // SDL may begin with text input on; FollowTextFocus starts it when something takes the focus.
    SDL_StopTextInput();
    result->renderer = std::make_unique<Renderer>(result->device);
    return result;
}

Window::~Window() {
    // The textures belong to the SDL renderer, so they have to go before it does.
    renderer.reset();
    if (device) SDL_DestroyRenderer(device);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Run(Engine& engine) {
    FramePacer pacer(FramePacer::Clock::now());
    while (!engine.IsQuitRequested()) {
        // Given no event to fill, this leaves what it finds in the queue for the poll below.
        if (minimized) SDL_WaitEventTimeout(nullptr, minimizedPollMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        if (minimized) continue;

        // Several steps may be due after a slow frame; a quit during one of them cancels the rest.
        for (int steps = pacer.TakeSteps(FramePacer::Clock::now()); steps > 0 && !engine.IsQuitRequested();
             --steps) {
            engine.Step();
        }
        // Comes after the steps, as they may have moved the focus.
        FollowTextFocus();
        Present();
        std::this_thread::sleep_until(pacer.NextStep());
    }
    engine.NotifyQuit();
}

int Window::Draw(const DrawList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    const int drawCalls = renderer->Draw(list, Letterbox(width, height));
    // SDL's own batch must reach OpenGL first, or glFlush would not cover it.
    SDL_RenderFlush(device);
    // With nothing shown, the graphics driver would put off the work, and hold on to memory, without end.
    using Flush = void (*)();
    static const auto flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"));
    if (flush) flush();
    return drawCalls;
}

Window::Picture Window::ReadPicture() const {
    Picture picture;
    SDL_GetRendererOutputSize(device, &picture.width, &picture.height);
    // Starting from size_t keeps the product out of int arithmetic. Rows are packed without
    // padding, which the pitch below has to match.
    picture.rgb.resize(size_t{3} * picture.width * picture.height);
    if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGB24, picture.rgb.data(), 3 * picture.width) !=
        0)
        return {};
    return picture;
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    using enum InputEvent::Type;
    switch (event.type) {
        case SDL_QUIT: return engine.Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event, engine);
        case SDL_MOUSEMOTION: return PostPointer(PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return PostPointer(event.button.state == SDL_PRESSED ? PointerDown : PointerUp, event.button.x,
                               event.button.y);
        case SDL_MOUSEWHEEL:
            if (event.wheel.x == event.wheel.y) return;
            // Scrolling right counts as scrolling down: one notch up gives 1, one to the right
            // gives -1.
            return PostPointer(Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.y - event.wheel.x);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::Post({.type = Text, .text = event.text.text});
        case SDL_TEXTEDITING: return Input::Post({.type = Composition, .text = event.edit.text});
        default: return;
    }
}

void Window::HandleWindowEvent(int change, Engine& engine) {
    shown.reset();
    // Asked of the window itself, so it holds whichever event brought us here.
    minimized = SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
    const bool wasPaused = paused;
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || minimized) {
        paused = true;
    } else if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_RESTORED) {
        paused = false;
    }
    // Losing the focus and then being minimized tells the engine only once.
    if (paused != wasPaused) engine.SetPaused(paused);
}

void Window::PostPointer(InputEvent::Type type, int x, int y, float notches) const {
    // The half aims at the middle of the pixel. A point on the bars is still posted, with a
    // position outside the screen.
    Input::Post(
        {.type = type, .position = WorldToWindow().Inverse() * (Vec2(x, y) + 0.5f), .notches = notches});
}

void Window::FollowTextFocus() {
    const Component* focus = Input::Focus();
    // SDL's own state serves as the memory here, so nothing happens while it agrees with the
    // focus.
    if (static_cast<bool>(focus) == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!focus) return SDL_StopTextInput();
    // The input method shows its candidates beside this.
    const Rect box = (WorldToWindow() * focus->node()->WorldTransform()).Bounds(focus->node()->Box());
    const SDL_Rect area{static_cast<int>(box.min.x), static_cast<int>(box.min.y),
                        static_cast<int>(box.Size().x), static_cast<int>(box.Size().y)};
    // Set before text input starts, so the input method knows the place from the beginning.
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::Present() {
    Canvas::DrawScene(next);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    // The comparison is with what was last presented, not with the last frame, so changes too
    // small to show add up until they do.
    if (shown && LooksAlike(next, *shown, static_cast<float>(Letterbox(width, height).h) / screenSize.y))
        return;
    Draw(next);
    SDL_RenderPresent(device);
    if (!shown) shown.emplace();
    // The swap keeps both lists alive, and `next` takes over the older one for the coming frame.
    std::swap(*shown, next);
}

Affine Window::WorldToWindow() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const SDL_Rect view = Letterbox(width, height);
    const Vec2 size(view.w, view.h);
    // The world's origin lies in the middle of the view and y points up: in a view of 800 by 600
    // at (100, 0), the origin lands on (500, 300) and the screen's top edge on y = 0.
    return Affine::From(Vec2(view.x, view.y) + size / 2.0f, 0, size / screenSize * Vec2(1, -1));
}

}  // namespace Ombrisel2
