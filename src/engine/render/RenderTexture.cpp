/*
 * Accumulates drawings in a texture whose pixels are kept in memory. Each draw records the present
 * content with the object on top, has the renderer turn that into a bitmap, and makes it the new
 * content.
 */
#include "engine/render/RenderTexture.h"

#include "engine/display/DisplayObject.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Renderer.h"

namespace ivel {

RenderTexture::RenderTexture(Renderer& renderer, float width, float height, float density)
    : _renderer(renderer), _density(density),
      _texture(Texture::fromBitmap(Bitmap(static_cast<int>(width * density), static_cast<int>(height * density)),
                                   density, true))
{}

void RenderTexture::draw(const DisplayObject& object)
{
    const PixelSize size = _texture.gpu().size();
    const PaintState state = PaintState::onto(size, Matrix::scaling(_density, _density));
    Painter painter;
    painter.paint(state, _texture);
    object.render(painter, state);
    // The batches still refer to the old content, so it is replaced only once the new bitmap is
    // finished.
    _texture.gpu().replace(_renderer.drawToBitmap(painter.batches(), size, {}));
}

void RenderTexture::clear()
{
    const PixelSize size = _texture.gpu().size();
    _texture.gpu().replace(Bitmap(size.width, size.height));
}

} // namespace ivel
