/*
 * Opens an SDL window with an OpenGL ES context and links it to the runtime. ProcessEvents drains
 * SDL's queue into the pause and focus state, the input and the screen size; Present then draws at
 * that screen size and swaps the buffers. The desktop's resources live together in one struct,
 * whose member order decides how they are set up and torn down.
 */
#include "engine/render/Window.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/scene/Runtime.h"

#include <SDL.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr IVec2 DefaultSize(540, 960);
constexpr IVec2 SmallestSize(180, 320);
constexpr int RoomForTitleBar = 64;

[[noreturn]] void Fail(const std::string& what) {
    // SDL keeps just its latest error, so this has to follow the failed call directly.
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// SDL's video system, for as long as this exists.
class VideoSystem {
public:
    VideoSystem() {
        // The hints must be set before the video system starts. This one leaves SIGINT and SIGTERM
        // alone, which SDL would otherwise turn into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, SDL falls back on a driver that shows nothing, and Wayland complains aloud where it cannot
        // run. SDL_VIDEODRIVER still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("there is no display to open the window on");
    }

    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Shrinks a size to fit the screen's usable part, title bar included, keeping its shape; never below the smallest
/// size, or the size itself when that is smaller.
IVec2 FitToThisScreen(IVec2 size) {
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return size;
    // On a usable area of 1366 by 768, the default 540 by 960 has room for factors of about 2.53
    // and 0.73. The smaller one wins, which gives 396 by 704. The 1.0 below keeps a size that fits
    // from growing.
    const Vec2 room = Vec2(screen.w, screen.h - RoomForTitleBar) / Vec2(size);
    const float scale = std::min({1.0f, room.x, room.y});
    return glm::max(IVec2(glm::round(Vec2(size) * scale)), glm::min(size, SmallestSize));
}

SDL_Window* OpenWindow(const std::string& title, IVec2 size) {
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window needs no depth of its own, since the 3D picture is drawn in an off-screen target
    // that has it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        Fail("cannot open the window");
    // A window that opens smaller than the usual minimum takes its own size as the limit.
    SDL_SetWindowMinimumSize(window, std::min(size.x, SmallestSize.x), std::min(size.y, SmallestSize.y));
    return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("OpenGL ES 3.1 is not available");
    return context;
}

void OnWindowEvent(const SDL_WindowEvent& event, Runtime& runtime) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: runtime.SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, so that ends the pause as well.
    case SDL_WINDOWEVENT_MAXIMIZED: runtime.SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime.SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may now go to another window.
        Input::FeedPointerUp();
        runtime.SetFocused(false);
        break;
    default: break;
    }
}

void OnKeyDown(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        // Holding the key down counts as one step back, whereas a held Backspace or Enter keeps
        // repeating.
        if (!event.repeat)
            Input::FeedKey(Key::Back);
        break;
    case SDLK_BACKSPACE: Input::FeedKey(Key::Backspace); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: Input::FeedKey(Key::Enter); break;
    default: break;
    }
}

/// SDL reports the first finger on a touch screen as the mouse, in the desktop's units rather than in pixels.
void OnInputEvent(const SDL_Event& event, Vec2 pixelsPerUnit) {
    // With a window of 540 by 960 units and 1080 by 1920 pixels the factor is 2, so a click at
    // (100, 50) is fed as (200, 100).
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedPointerDown(Vec2(event.button.x, event.button.y) * pixelsPerUnit);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedPointerUp();
        break;
    case SDL_MOUSEMOTION: Input::FeedPointerMove(Vec2(event.motion.x, event.motion.y) * pixelsPerUnit); break;
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    case SDL_KEYDOWN: OnKeyDown(event.key); break;
    default: break;
    }
}

} // namespace

/// In the order in which they depend on each other.
struct Window::Desktop {
    Desktop(const std::string& title, std::optional<IVec2> size)
        : Handle(OpenWindow(title, FitToThisScreen(size.value_or(DefaultSize))), SDL_DestroyWindow),
          Context(CreateContext(Handle.get()), SDL_GL_DeleteContext) {}

    // Members are built from the top down and destroyed in reverse. So video runs before the
    // window is opened, and the renderer goes while its context still exists. If a later step
    // throws, what was already built is released.
    VideoSystem Video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Handle;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context;
    FrameRenderer Frames;
};

Window::Window(const std::string& title, std::optional<IVec2> size)
    : _desktop(std::make_unique<Desktop>(title, size)) {}

// Defined here because the unique_ptr can delete a Desktop only where that type is complete.
Window::~Window() = default;

IVec2 Window::Size() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(_desktop->Handle.get(), &size.x, &size.y);
    return size;
}

bool Window::ProcessEvents(Runtime& runtime) {
    IVec2 desktopSize;
    SDL_GetWindowSize(_desktop->Handle.get(), &desktopSize.x, &desktopSize.y);

    // A quit request does not end the loop; the events queued behind it are still handed on.
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            open = false;
        else if (event.type == SDL_WINDOWEVENT)
            OnWindowEvent(event.window, runtime);
        else
            OnInputEvent(event, Vec2(Size()) / Vec2(desktopSize));
    }
    // SDL sends text events only while its text input is active, so it follows the game's editing
    // state. It is called just when the two differ, not in every frame.
    if (Input::IsEditingText() != (SDL_IsTextInputActive() == SDL_TRUE))
        (Input::IsEditingText() ? SDL_StartTextInput : SDL_StopTextInput)();
    // Set after the events, so that a resize among them already counts for the next Present.
    Screen::SetSize(Size());
    return open;
}

void Window::Present() {
    // The field starts at -1, so the first frame passes on any count from 0 up. After that the
    // driver is told only of changes.
    if (_vSyncCount != Time::VSyncCount()) {
        _vSyncCount = Time::VSyncCount();
        SDL_GL_SetSwapInterval(_vSyncCount);
    }
    // Framebuffer 0 is the window itself.
    _desktop->Frames.Draw(0, Screen::Size());
    SDL_GL_SwapWindow(_desktop->Handle.get());
}

} // namespace Engine
