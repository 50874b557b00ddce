/*
 * Answers the size and pixels of an encoded picture, cropping to the region where there is one.
 */
#include "engine/picture/EncodedPicture.h"

#include "engine/picture/Codecs.h"

namespace ivel {

PixelSize EncodedPicture::size() const
{
    if (region)
        return {region->width, region->height};
    return pictureSize(data).value_or(PixelSize());
}

Bitmap EncodedPicture::shown(Bitmap decoded) const
{
    // Without a region the bitmap is moved through, so no pixels are copied.
    return region ? decoded.cropped(*region, backdrop) : std::move(decoded);
}

Bitmap EncodedPicture::decode() const
{
    std::optional<Bitmap> decoded = decodePicture(data);
    return decoded ? shown(std::move(*decoded)) : Bitmap();
}

} // namespace ivel
