/*
 * Keeps the source of a texture's pixels and turns it into a GL texture on demand. The
 * constructors settle just the source, the size and whether mipmaps are wanted. bind does the GL
 * work: if the texture does not yet belong to the given context, it releases the old name, makes a
 * new one, and upload picks the path for the kind of source. `_bytes` adds up what was uploaded,
 * and the same amount is added to the context's total and taken off on release.
 */
#include "engine/render/GpuTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <stdexcept>
#include <utility>

namespace ivel {

namespace {

void uploadBand(const PixelRect& band, const Pixel* pixels)
{
    glTexSubImage2D(GL_TEXTURE_2D, 0, band.x, band.y, band.width, band.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// None, for a blank texture, unless the bitmap has the size.
const Pixel* pixelsOfSize(const Bitmap& bitmap, PixelSize size)
{
    // The pointer leads into `bitmap`, so a temporary passed here must live until the upload has
    // returned, as it does within a single expression.
    return bitmap.size() == size ? bitmap.pixels().data() : nullptr;
}

} // namespace

GpuTexture::GpuTexture(Bitmap bitmap, bool mipmaps) : _size(bitmap.size()), _mipmaps(mipmaps)
{
    // `_source` is declared before `_size`, so moving in the initialiser list would happen before
    // the size is read.
    _source = std::move(bitmap);
}

GpuTexture::GpuTexture(EncodedPicture picture, PixelSize size) : _source(std::move(picture)), _size(size) {}

GpuTexture::GpuTexture(platform::ByteView data)
{
    if (auto compressed = CompressedPicture::parse(data)) {
        _size = compressed->levels.front().size;
        // GL samples mipmaps only from a complete chain, down to 1 by 1.
        _mipmaps = compressed->levels.back().size == PixelSize{1, 1};
        _source = std::move(*compressed);
    } else if (const auto packed = PackedPicture::parse(data)) {
        _size = packed->size;
        _mipmaps = true;
        _source = *packed;
    } else if (const auto size = pictureSize(data)) {
        // Only the header has been read here, so damage further on does not show until the upload.
        _size = *size;
        _mipmaps = true;
        _source = data;
    } else {
        throw std::runtime_error("not a picture");
    }
}

void GpuTexture::replace(Bitmap bitmap)
{
    // Dropping the GL texture makes the next bind upload the new pixels. `_size` stays, so the
    // bitmap must match it.
    release();
    _source = std::move(bitmap);
}

std::size_t GpuTexture::keptBytes() const
{
    if (const auto* bitmap = std::get_if<Bitmap>(&_source))
        return bitmap->pixels().size_bytes();
    if (const auto* encoded = std::get_if<EncodedPicture>(&_source))
        return encoded->data.size();
    // The other sources point into data owned elsewhere, or have none.
    return 0;
}

unsigned GpuTexture::bind(const std::shared_ptr<GlContextInfo>& context)
{
    // `context` must not be null: an expired or unset `_context` locks to null and has to differ
    // from it.
    if (_context.lock() == context) {
        glBindTexture(GL_TEXTURE_2D, _name);
        return _name;
    }
    release();
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    upload(*context);
    context->textureBytes += _bytes;
    _context = context;
    return _name;
}

void GpuTexture::upload(const GlContextInfo& context)
{
    const bool mipmaps = _mipmaps && context.hasFreeMipmaps;
    // GL's default filter expects mipmaps, and without them the texture would be incomplete.
    // Clamping is likewise what GLES2 demands of sizes that are no power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    if (const auto* compressed = std::get_if<CompressedPicture>(&_source)) {
        uploadCompressed(*compressed, context);
        return;
    }
    // A packed picture falls to the last branch, which reserves the storage that uploadBand then
    // fills in bands.
    if (const auto* bitmap = std::get_if<Bitmap>(&_source))
        uploadLevel(0, _size, bitmap->pixels().data());
    else if (const auto* data = std::get_if<platform::ByteView>(&_source))
        uploadLevel(0, _size, decodePicture(*data).value_or(Bitmap()).pixels().data());
    else if (const auto* encoded = std::get_if<EncodedPicture>(&_source))
        uploadLevel(0, _size, pixelsOfSize(encoded->decode(), _size));
    else
        uploadLevel(0, _size, nullptr);
    if (const auto* packed = std::get_if<PackedPicture>(&_source))
        packed->unpack(uploadBand);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // The smaller levels add 1/4 + 1/16 + ..., about a third: 4194304 bytes for 1024 by 1024
        // become 5592405.
        _bytes += _bytes / 3;
    }
}

void GpuTexture::uploadLevel(int level, PixelSize size, const Pixel* pixels)
{
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    _bytes += sizeof(Pixel) * size.width * size.height;
}

void GpuTexture::uploadCompressed(const CompressedPicture& picture, const GlContextInfo& context)
{
    // Without free mipmaps the filter reads level 0 alone, so the smaller levels would be wasted.
    const int count = context.hasFreeMipmaps ? static_cast<int>(picture.levels.size()) : 1;
    for (int i = 0; i < count; ++i) {
        const CompressedPicture::Level& level = picture.levels[i];
        if (!context.hasDxt5) {
            uploadLevel(i, level.size, level.decode().pixels().data());
            continue;
        }
        glCompressedTexImage2D(GL_TEXTURE_2D, i, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, level.size.width, level.size.height,
                               0, static_cast<GLsizei>(level.blocks.size()), level.blocks.data());
        _bytes += level.blocks.size();
    }
}

void GpuTexture::release()
{
    if (const auto context = std::exchange(_context, {}).lock()) {
        glDeleteTextures(1, &_name);
        context->textureBytes -= _bytes;
    }
    // Cleared even when the context is gone, because the next upload adds to it.
    _bytes = 0;
}

} // namespace ivel
