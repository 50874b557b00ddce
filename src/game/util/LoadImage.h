#pragma once

#include "engine/display/Image.h"

#include <optional>
#include <string>

namespace ivel {

/// An image that shows a placeholder until the picture that it loads has arrived, and then stretches that to the
/// placeholder's size. A failed load changes nothing; freeing the image abandons its load.
class LoadImage : public Image
{
public:
    using Image::Image;

    /// Takes the place of a load that is still under way. The crop is in the picture's pixels.
    void load(const std::string& url, std::optional<PixelRect> crop = {}, bool keepCopy = false);

    /// What the last load that asked for a copy showed.
    const std::optional<Bitmap>& getBitData() const { return _copy; }

private:
    std::optional<Bitmap> _copy;
    Scope _loading;
};

} // namespace ivel
