#include "game/util/LoadImage.h"

#include "game/util/PictureLoads.h"

namespace ivel {

void LoadImage::load(const std::string& url, std::optional<PixelRect> crop, bool keepCopy)
{
    _loading.clear();
    PictureLoads::getInstance().load(_loading, url, [this, crop, keepCopy](std::optional<Bitmap> picture) {
        if (!picture)
            return;
        Bitmap shown = cropOnWhite(std::move(*picture), crop);
        if (keepCopy)
            _copy = shown;
        setTexture(Texture::fromBitmap(std::move(shown)));
    });
}

void LoadImage::unload()
{
    _loading.clear();
    setTexture(_placeholder);
}

} // namespace ivel
