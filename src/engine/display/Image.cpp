/*
 * Paints the texture through the inherited quad's area, so resizing the quad stretches the
 * picture.
 */
#include "engine/display/Image.h"

namespace ivel {

Image::Image(Texture texture) : Quad(texture.width(), texture.height()), _texture(std::move(texture)) {}

void Image::paint(Painter& painter, const PaintState& state) const
{
    if (!_texture)
        return;
    // A 50-wide texture over a 100-wide area gets scale 2.
    PaintState stretched = state;
    stretched.matrix =
        state.matrix * Matrix::scaling(area().width / _texture.width(), area().height / _texture.height());
    painter.paint(stretched, _texture, color());
}

} // namespace ivel
