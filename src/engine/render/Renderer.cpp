/*
 * Draws a list of batches with OpenGL ES 2, either into the window or into an off-screen canvas
 * whose pixels are read back. Both paths meet in drawAll, which clears the target and walks the
 * batches in order. Runs of glowing batches are painted into a canvas of their own, and a later
 * batch with a glow setting samples that canvas, so it needs such a run before it in the list.
 * Canvases hold the context information weakly: once it is replaced, they know that their GL names
 * are gone.
 */
#include "engine/render/Renderer.h"

#include "engine/render/GpuTexture.h"

#include <GLES2/gl2.h>

namespace ivel {

namespace {

constexpr std::size_t VERTICES_PER_QUAD = 4;
// Two triangles that share the edge between corners 1 and 2. The quad starting at vertex 4 becomes
// 4, 5, 6 and 5, 7, 6.
constexpr std::array<std::uint16_t, 6> QUAD_CORNERS{0, 1, 2, 1, 3, 2};
// This makes 16384 vertices, so the highest index is 16383 and fits the 16 bits that an index has.
constexpr std::size_t VERTICES_PER_CALL = 4096 * VERTICES_PER_QUAD;

// The source factor is one in each blended mode, so colors must arrive already multiplied by their
// alpha. Screen gives s + d * (1 - s): 0.5 over 0.5 becomes 0.75.
void setBlend(BlendMode mode)
{
    if (mode == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (mode == BlendMode::Add)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFunc(GL_ONE, mode == BlendMode::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
}

void clear(GLuint framebuffer, Pixel color)
{
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // glClear obeys the scissor, so the clip of the last batch would otherwise limit what is
    // cleared. It is enabled again because draw relies on it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(share(color.r), share(color.g), share(color.b), share(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

} // namespace

/// A texture that can be drawn into.
class Renderer::Canvas
{
public:
    Canvas(const std::shared_ptr<GlContextInfo>& context, PixelSize size) : _texture(size), _context(context)
    {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.bind(context), 0);
    }

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    ~Canvas()
    {
        // In a new context the old name could belong to another framebuffer, so it is deleted only
        // while its own context information lives.
        if (!_context.expired())
            glDeleteFramebuffers(1, &_framebuffer);
    }

    Target target() const { return {_framebuffer, _texture.size()}; }
    GpuTexture& texture() { return _texture; }

private:
    GpuTexture _texture;
    std::weak_ptr<GlContextInfo> _context;
    GLuint _framebuffer = 0;
};

Renderer::Renderer() : _context(std::make_shared<GlContextInfo>(GlContextInfo::query()))
{
    for (std::size_t first = 0; first < VERTICES_PER_CALL; first += VERTICES_PER_QUAD)
        for (const std::uint16_t corner : QUAD_CORNERS)
            _indices.push_back(static_cast<std::uint16_t>(first + corner));
}

Renderer::~Renderer()
{
    _shaders.release();
}

void Renderer::drawToScreen(std::span<const Batch> batches, PixelSize size, Pixel background)
{
    drawAll(batches, {0, size}, background);
}

Bitmap Renderer::drawToBitmap(std::span<const Batch> batches, PixelSize size, Pixel background)
{
    Bitmap bitmap(size.width, size.height);
    if (bitmap.empty())
        return bitmap;
    const Canvas canvas(_context, size);
    drawAll(batches, canvas.target(), background);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    // Quads drawn without blending bring their own alpha, which a window ignores and so must an opaque picture.
    if (background.a == 255)
        for (Pixel& pixel : bitmap.pixels())
            pixel.a = 255;
    return bitmap;
}

void Renderer::contextReplaced()
{
    // This comes before the canvas is dropped, so that the canvas finds its context expired and
    // deletes nothing.
    _context = std::make_shared<GlContextInfo>(GlContextInfo::query());
    _shaders = {};
    _glowCanvas.reset();
}

void Renderer::drawAll(std::span<const Batch> batches, const Target& target, Pixel background)
{
    _drawCalls = 0;
    for (const GLuint attribute : {Shaders::POSITION, Shaders::UV, Shaders::COLOR})
        glEnableVertexAttribArray(attribute);
    // Set once for all batches, since the glow canvas has the same size as the target.
    glViewport(0, 0, target.size.width, target.size.height);
    clear(target.framebuffer, background);

    bool glowing = false;
    // For plain, glowing, glowing, plain, the second batch clears and binds the canvas, the third
    // adds to it, and the fourth binds the target again. Each new run wipes the glow of the one
    // before.
    for (const Batch& batch : batches) {
        if (batch.glowing && !glowing)
            clear(glowCanvas(target.size).target().framebuffer, {});
        else if (glowing && !batch.glowing)
            glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glowing = batch.glowing;
        draw(batch, glowing ? _glowCanvas->target() : target);
    }
}

void Renderer::draw(const Batch& batch, const Target& target)
{
    const auto width = static_cast<float>(target.size.width);
    const auto height = static_cast<float>(target.size.height);
    const bool upwards = target.framebuffer == 0;
    const float way = upwards ? -1 : 1;
    // In a window 200 high, y = 0 maps to 1 and y = 200 to -1. In a canvas the signs swap, which
    // puts the top row first in memory.
    _shaders.use(batch, {2 / width, 0, 0, way * 2 / height, -1, -way}, target.size);
    setBlend(batch.blend);
    const Rect& clip = batch.clip;
    // GL counts the scissor from the lowest row: in that window, a clip whose bottom is at 60
    // starts at 200 - 60 = 140.
    glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(upwards ? height - clip.bottom() : clip.y),
              static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
    if (batch.glow)
        _glowCanvas->texture().bind(_context);
    else if (batch.texture)
        batch.texture.gpu().bind(_context);

    // The pointers move on with each part, so the same indices serve again. 20000 vertices take
    // two calls, of 4096 and 904 quads; an empty batch takes none.
    for (std::size_t first = 0; first < batch.vertices.size(); first += VERTICES_PER_CALL) {
        const Vertex& vertex = batch.vertices[first];
        const std::size_t quads = std::min(batch.vertices.size() - first, VERTICES_PER_CALL) / VERTICES_PER_QUAD;
        glVertexAttribPointer(Shaders::POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.position);
        glVertexAttribPointer(Shaders::UV, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertex.uv);
        glVertexAttribPointer(Shaders::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertex.color);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * QUAD_CORNERS.size()), GL_UNSIGNED_SHORT,
                       _indices.data());
        ++_drawCalls;
    }
}

Renderer::Canvas& Renderer::glowCanvas(PixelSize size)
{
    if (!_glowCanvas || _glowCanvas->target().size != size)
        _glowCanvas = std::make_unique<Canvas>(_context, size);
    return *_glowCanvas;
}

} // namespace ivel
