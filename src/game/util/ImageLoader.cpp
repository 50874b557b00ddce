/*
 * Fetches a picture for an image that it does not own, and keeps a decoded copy of the region
 * shown.
 */
#include "game/util/ImageLoader.h"

#include "game/util/PictureLoads.h"

namespace ivel {

ImageLoader::ImageLoader(std::string url, std::weak_ptr<Image> target, std::optional<PixelRect> crop)
    : _url(std::move(url)), _target(std::move(target))
{
    load(crop);
}

void ImageLoader::load(std::optional<PixelRect> crop)
{
    PictureLoads::getInstance().loadWithData(_loading, _url, [this, crop](std::optional<LoadedPicture> picture) {
        if (!picture)
            return;
        EncodedPicture source = cropOnWhite(std::move(picture->data), crop);
        // Has to come before the texture, which takes the source away. The copy is kept even if
        // the target is gone.
        _picture = source.shown(std::move(picture->pixels));
        if (const auto target = _target.lock())
            target->setTexture(Texture::fromPicture(std::move(source)));
    });
}

} // namespace ivel
