#include "desktop/sdl/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ivel::desktop {

namespace {

constexpr PixelSize SHAPE{5, 3};
constexpr PixelSize SMALLEST{400, 240};
constexpr int FAVOURITE_WIDTH = 1200;
constexpr float DESKTOP_SHARE = 0.9F;
constexpr int COLOUR_BITS = 8;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

PixelSize startSize()
{
    int step = FAVOURITE_WIDTH / SHAPE.width;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        const int fitting = std::min(desktop.w / SHAPE.width, desktop.h / SHAPE.height);
        step = std::min(step, static_cast<int>(static_cast<float>(fitting) * DESKTOP_SHARE));
    }
    return {step * SHAPE.width, step * SHAPE.height};
}

void askForGles2()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(colour, COLOUR_BITS);
}

} // namespace

Window::Video::Video()
{
    // Fingers and the mouse are told apart in InputMapper, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Otherwise a composition is cut off after ten Japanese characters.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Ivel");

    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");

    // Left to itself, SDL falls back to a window that nobody can see or close.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video()
{
    SDL_Quit();
}

Window::Window()
{
    askForGles2();
    const auto [width, height] = startSize();
    _window.reset(SDL_CreateWindow("Ivel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window)
        fail("cannot open a window with OpenGL ES 2");
    SDL_SetWindowMinimumSize(_window.get(), SMALLEST.width, SMALLEST.height);
    createContext();
    // SDL starts with text input on; the input method gets the keys only while a field is edited.
    SDL_StopTextInput();
}

Window::~Window() = default;

PixelSize Window::pixels() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::size() const
{
    PixelSize size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

void Window::present()
{
    SDL_GL_SwapWindow(_window.get());
}

void Window::keepAwake(bool awake)
{
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Window::contextLost() const
{
    return _resetStatus && _resetStatus() != 0;
}

void Window::createContext()
{
    _context.reset();
    // Not every driver offers a context that tells of its loss.
    for (const auto strategy : {SDL_GL_CONTEXT_RESET_LOSE_CONTEXT, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, strategy);
        if (!_context)
            _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context)
        fail("cannot create an OpenGL ES 2 context");

    SDL_GL_SetSwapInterval(1);
    const bool tellsLoss = SDL_GL_ExtensionSupported("GL_KHR_robustness");
    void* const query = tellsLoss ? SDL_GL_GetProcAddress("glGetGraphicsResetStatusKHR") : nullptr;
    _resetStatus = reinterpret_cast<decltype(_resetStatus)>(query);
}

} // namespace ivel::desktop
