/*
 * Opens an EGL display through Mesa's surfaceless platform and keeps an OpenGL ES 2 context
 * current on an off-screen buffer. The display is initialised once, while create() and destroy()
 * handle just the surface and the context, so lose() can replace these two on the same display.
 */
#include "support/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace ivel::test {

GlContext::GlContext() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
{
    // This also catches a failed display lookup above, since EGL refuses to initialise a null
    // display.
    if (!eglInitialize(_display, nullptr, nullptr))
        throw std::runtime_error("EGL did not start");
    create();
}

GlContext::~GlContext()
{
    destroy();
}

void GlContext::lose()
{
    destroy();
    create();
}

void GlContext::create()
{
    // clang-format off
    constexpr EGLint WISHES[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    constexpr EGLint SIZE[] = {EGL_WIDTH, 1920, EGL_HEIGHT, 1080, EGL_NONE};
    constexpr EGLint VERSION[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    eglChooseConfig(_display, WISHES, &config, 1, &found);
    _surface = eglCreatePbufferSurface(_display, config, SIZE);
    _context = eglCreateContext(_display, config, EGL_NO_CONTEXT, VERSION);
    if (!_context || !eglMakeCurrent(_display, _surface, _surface, _context))
        throw std::runtime_error("no OpenGL ES 2 context");
}

void GlContext::destroy()
{
    // EGL puts off deleting a context or surface that is still current, so both are released
    // first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    eglDestroySurface(_display, _surface);
}

} // namespace ivel::test
