#pragma once

namespace ivel::test {

/// A real OpenGL ES 2 context without any display, current while it lives. Its window is a 1920 x 1080 pixel buffer.
class GlContext
{
public:
    /// Throws std::runtime_error when the machine offers none.
    GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    /// Throws away the context with all its objects and makes a fresh one current, as a phone may at any time.
    void lose();

private:
    void create();
    void destroy();

    void* _display = nullptr;
    void* _surface = nullptr;
    void* _context = nullptr;
};

} // namespace ivel::test
