#pragma once

#include "engine/picture/Bitmap.h"
#include "engine/render/Texture.h"

namespace ivel {

class DisplayObject;
class Renderer;

/// A canvas that display objects are painted onto, so that many layers can be shown as one image.
/// It keeps its pixels in memory as well, and so survives a lost context.
class RenderTexture
{
public:
    /// The size is in stage units.
    RenderTexture(Renderer& renderer, float width, float height, float density = 2);

    /// Shows whatever has been drawn so far, and whatever is drawn later.
    const Texture& texture() const { return _texture; }

    /// Paints the object, at its own position, over what is there.
    void draw(const DisplayObject& object);
    void clear();

private:
    Renderer& _renderer;
    float _density;
    Texture _texture;
};

} // namespace ivel
