#pragma once

#include "engine/picture/Bitmap.h"

#include <SDL.h>

#include <memory>

namespace ivel::desktop {

/// The phone's screen: a resizable window with a current OpenGL ES 2 context.
class Window
{
public:
    /// Throws std::runtime_error, with a sentence for the player, when there is no display or no GL context.
    Window();
    ~Window();

    /// The size of what is drawn. On a dense display it is larger than `size`, the unit of the mouse.
    PixelSize pixels() const;
    PixelSize size() const;

    void present();
    void keepAwake(bool awake);

    /// Whether the driver has thrown the context away, and with it every texture and buffer.
    bool contextLost() const;
    void createContext();

private:
    struct Video
    {
        Video();
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
    unsigned (*_resetStatus)() = nullptr;
};

} // namespace ivel::desktop
