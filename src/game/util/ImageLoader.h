#pragma once

#include "engine/display/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace ivel {

/// Loads a picture into someone else's image, and keeps it for its owner to save. Its loads end with it.
class ImageLoader
{
public:
    /// Starts to load at once.
    ImageLoader(std::string url, std::weak_ptr<Image> target, std::optional<PixelRect> crop = {});

    void load(std::optional<PixelRect> crop = {});

    /// None until a picture has arrived.
    const std::optional<Bitmap>& getBitData() const { return _picture; }

private:
    std::string _url;
    std::weak_ptr<Image> _target;
    std::optional<Bitmap> _picture;
    Scope _loading;
};

} // namespace ivel
