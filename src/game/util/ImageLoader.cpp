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
    PictureLoads::getInstance().load(_loading, _url, [this, crop](std::optional<Bitmap> picture) {
        if (!picture)
            return;
        _picture = cropOnWhite(std::move(*picture), crop);
        if (const auto target = _target.lock())
            target->setTexture(Texture::fromBitmap(*_picture));
    });
}

} // namespace ivel
