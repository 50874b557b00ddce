#pragma once

#include "engine/display/Quad.h"

namespace ivel {

/// A texture on the display tree. Its colour multiplies the picture.
class Image : public Quad
{
public:
    explicit Image(Texture texture);

    const Texture& texture() const { return _texture; }

    /// The image keeps its size and stretches the new picture to it, until readjustSize.
    void setTexture(Texture texture) { _texture = std::move(texture); }
    void readjustSize() { setSize(_texture.width(), _texture.height()); }

protected:
    void paint(Painter& painter, const PaintState& state) const override;

private:
    Texture _texture;
};

} // namespace ivel
