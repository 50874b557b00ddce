/*
 * Wraps bitmaps, encoded pictures and embedded data in GPU textures and describes how they are
 * shown. Each way of making a texture ends in one constant Data behind a shared pointer, so a
 * region adds a description but no pixels. Pixel rectangles are scaled by 1 / density into stage
 * units, or by the size of the whole GPU texture into uv.
 */
#include "engine/render/Texture.h"

#include "engine/render/GpuTexture.h"

namespace ivel {

namespace {

Rect scaled(const PixelRect& rect, float x, float y)
{
    const Rect exact{static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
                     static_cast<float>(rect.height)};
    return Matrix::scaling(x, y).apply(exact);
}

} // namespace

Texture::Texture(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

Texture::Texture(const std::shared_ptr<GpuTexture>& gpu, float density, std::string name)
{
    // 200 pixels at a density of 2 are 100 units.
    const Rect area = scaled({0, 0, gpu->size().width, gpu->size().height}, 1 / density, 1 / density);
    *this = Texture(Data{gpu, std::move(name), area.width, area.height, {0, 0, 1, 1}, area});
}

Texture Texture::fromBitmap(Bitmap bitmap, float density, bool mipmaps)
{
    if (bitmap.empty())
        return {};
    return {std::make_shared<GpuTexture>(std::move(bitmap), mipmaps), density, {}};
}

Texture Texture::fromPicture(EncodedPicture picture)
{
    // The size is read first because the picture is moved away below.
    const PixelSize size = picture.size();
    if (size.width <= 0 || size.height <= 0)
        return {};
    return {std::make_shared<GpuTexture>(std::move(picture), size), 1, {}};
}

Texture Texture::fromEmbedded(platform::ByteView data, float density, std::string name)
{
    return {std::make_shared<GpuTexture>(data), density, std::move(name)};
}

Texture Texture::region(std::string name, const PixelRect& pixels, const PixelRect& frame, float density) const
{
    // The rectangle counts from the corner of the whole GPU texture, even if this texture is
    // itself a region: x = 256 of 1024 gives u = 0.25. This texture must have a picture.
    const PixelSize whole = gpu().size();
    const float unit = 1 / density;
    const Rect size = scaled(frame, unit, unit);
    return Texture(Data{_data->gpu, std::move(name), size.width, size.height,
                        scaled(pixels, 1.f / static_cast<float>(whole.width), 1.f / static_cast<float>(whole.height)),
                        scaled({frame.x, frame.y, pixels.width, pixels.height}, unit, unit)});
}

const std::string& Texture::name() const
{
    static const std::string none;
    return _data ? _data->name : none;
}

std::size_t Texture::keptBytes() const
{
    return _data ? _data->gpu->keptBytes() : 0;
}

} // namespace ivel
