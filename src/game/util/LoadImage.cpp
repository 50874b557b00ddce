/*
 * Swaps an image's texture between its placeholder and a downloaded picture.
 */
#include "game/util/LoadImage.h"

#include "game/util/PictureLoads.h"

namespace ivel {

void LoadImage::load(const std::string& url, std::optional<PixelRect> crop, bool keepCopy)
{
    // Without this an earlier, slower load could arrive last and cover the newer picture.
    _loading.clear();
    const auto arrive = [this, crop, keepCopy](std::optional<LoadedPicture> picture) {
        if (!picture)
            return;
        EncodedPicture source = cropOnWhite(std::move(picture->data), crop);
        // Made before the source is moved into the texture. A load without a copy leaves the
        // earlier one in place.
        if (keepCopy)
            _copy = source.shown(std::move(picture->pixels));
        setTexture(Texture::fromPicture(std::move(source)));
    };
    PictureLoads::getInstance().loadWithData(_loading, url, arrive);
}

void LoadImage::unload()
{
    _loading.clear();
    setTexture(_placeholder);
}

} // namespace ivel
