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
    explicit LoadImage(const Texture& placeholder) : Image(placeholder), _placeholder(placeholder) {}

    /// Takes the place of a load that is still under way. The crop is in the picture's pixels.
    void load(const std::string& url, std::optional<PixelRect> crop = {}, bool keepCopy = false);

    /// Frees the picture, abandons a load that is under way and shows the placeholder again.
    void unload();

    /// What the last load that asked for a copy showed.
    const std::optional<Bitmap>& getBitData() const { return _copy; }

private:
    Texture _placeholder;
    std::optional<Bitmap> _copy;
    Scope _loading;
};

} // namespace ivel
