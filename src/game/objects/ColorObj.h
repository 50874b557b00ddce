#pragma once

#include "engine/display/Sprite.h"

namespace ivel {

class Image;

/// The wardrobe's strip of colours. The palette is too long for one picture, and comes in two halves.
class ColorObj : public Sprite
{
public:
    enum class Type
    {
        Palette,
        Lips
    };

    static constexpr float SWATCH_WIDTH = 58.5f;

    ColorObj();

    void init(Type type);

    /// The swatch under a point of the stage. At the very end of the strip that may be one beyond the last.
    int swatchAt(Point onStage) const;

private:
    std::shared_ptr<Image> _colA;
    std::shared_ptr<Image> _colB;
};

} // namespace ivel
