#pragma once

#include "engine/render/GlContextInfo.h"
#include "engine/render/Painter.h"
#include "engine/render/Shaders.h"

#include <memory>
#include <span>
#include <vector>

namespace ivel {

/// Draws recorded batches with OpenGL ES 2. A context must be current for as long as it lives.
class Renderer
{
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// The driver's name and abilities. A test may take abilities away, or rename the driver.
    GlContextInfo& context() { return *_context; }

    /// Draws into the window.
    void drawToScreen(std::span<const Batch> batches, PixelSize size, Pixel background);

    /// Draws off screen, so the result depends on no window.
    Bitmap drawToBitmap(std::span<const Batch> batches, PixelSize size, Pixel background);

    /// To be called once a new context is current in place of a lost one. Everything is made again as it is needed.
    void contextReplaced();

    /// Of the last frame or bitmap.
    int drawCalls() const { return _drawCalls; }

private:
    /// Framebuffer 0 is the window, whose rows run upwards; all others keep the top row first, as textures do.
    struct Target
    {
        unsigned framebuffer = 0;
        PixelSize size;
    };
    class Canvas;

    void drawAll(std::span<const Batch> batches, const Target& target, Pixel background);
    void draw(const Batch& batch, const Target& target);
    Canvas& glowCanvas(PixelSize size);

    std::shared_ptr<GlContextInfo> _context;
    Shaders _shaders;
    std::unique_ptr<Canvas> _glowCanvas;
    std::vector<std::uint16_t> _indices;
    int _drawCalls = 0;
};

} // namespace ivel
