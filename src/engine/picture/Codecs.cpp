/*
 * Reads the size of PNG and JPEG data, decodes it into premultiplied bitmaps and encodes bitmaps
 * back. Decoding goes over the data twice: pictureSize reads the header and has reasonableSize
 * check the dimensions, and after that decodePicture allocates the bitmap and lets libpng or
 * TurboJPEG fill it. PNG carries straight alpha, so PngReader multiplies it into the colours and
 * encodePng divides it out again. Data that the libraries refuse comes back as nullopt, and a
 * failed encoding as no bytes.
 */
#include "engine/picture/Codecs.h"

#include <png.h>
#include <turbojpeg.h>

#include <memory>

namespace ivel {

namespace {

using platform::Bytes;
using platform::ByteView;

constexpr std::int64_t LONGEST_SIDE = 8192;
// Both limits count: 8192 by 2048 is exactly 16777216 pixels and passes, 8192 by 2049 does not.
constexpr std::int64_t MOST_PIXELS = std::int64_t{4096} * 4096;

using JpegHandle = std::unique_ptr<void, decltype(&tjDestroy)>;

/// A PNG whose header has been read.
class PngReader
{
public:
    // When libpng rejects the header, width and height answer 0, which reasonableSize turns into
    // nullopt.
    explicit PngReader(ByteView data) { _valid = png_image_begin_read_from_memory(&_image, data.data(), data.size()); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&_image); }

    std::int64_t width() const { return _valid ? _image.width : 0; }
    std::int64_t height() const { return _valid ? _image.height : 0; }

    // `bitmap` must already have the width and height of this picture, because libpng writes rows
    // without gaps straight into its pixels.
    bool readInto(Bitmap& bitmap)
    {
        _image.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&_image, nullptr, bitmap.pixels().data(), 0, nullptr))
            return false;
        // Opaque pixels are the same with straight and with premultiplied alpha, so they are left
        // as they are.
        for (Pixel& pixel : bitmap.pixels())
            if (pixel.a != 255)
                pixel = pixel.a == 0 ? Pixel{} : Pixel{pixel.r, pixel.g, pixel.b, 255}.faded(pixel.a);
        return true;
    }

private:
    png_image _image{.version = PNG_IMAGE_VERSION};
    bool _valid = false;
};

bool isPng(ByteView data)
{
    return platform::asText(data).starts_with("\x89PNG");
}

bool isJpeg(ByteView data)
{
    return platform::asText(data).starts_with("\xFF\xD8\xFF");
}

bool readJpeg(ByteView data, Bitmap& bitmap)
{
    const JpegHandle handle(tjInitDecompress(), tjDestroy);
    auto* pixels = reinterpret_cast<unsigned char*>(bitmap.pixels().data());
    // A pitch of 0 means rows without gaps. TurboJPEG sets alpha to 255, so nothing has to be
    // premultiplied. Stopping on warnings makes truncated data fail instead of giving a partly
    // filled picture.
    return tjDecompress2(handle.get(), data.data(), data.size(), pixels, bitmap.width(), 0, bitmap.height(), TJPF_RGBA,
                         TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) == 0;
}

Pixel straightened(Pixel pixel)
{
    if (pixel.a == 0 || pixel.a == 255)
        return pixel;
    // Rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A colour above
    // its alpha, such as 100 at alpha 50, would give 510 and is held at 255.
    const auto channel = [a = pixel.a](int value) {
        return static_cast<std::uint8_t>(std::min((value * 255 + a / 2) / a, 255));
    };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

} // namespace

std::optional<PixelSize> reasonableSize(std::int64_t width, std::int64_t height)
{
    // The sides are bounded before they are multiplied, so the product cannot overflow.
    if (std::min(width, height) < 1 || std::max(width, height) > LONGEST_SIDE || width * height > MOST_PIXELS)
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> pictureSize(ByteView data)
{
    if (isPng(data)) {
        const PngReader reader(data);
        return reasonableSize(reader.width(), reader.height());
    }
    if (!isJpeg(data))
        return std::nullopt;
    const JpegHandle handle(tjInitDecompress(), tjDestroy);
    PixelSize size;
    int subsampling = 0;
    int colorSpace = 0;
    if (tjDecompressHeader3(handle.get(), data.data(), data.size(), &size.width, &size.height, &subsampling,
                            &colorSpace) != 0)
        return std::nullopt;
    return reasonableSize(size.width, size.height);
}

std::optional<Bitmap> decodePicture(ByteView data)
{
    const auto size = pictureSize(data);
    if (!size)
        return std::nullopt;
    Bitmap bitmap(size->width, size->height);
    if (!(isPng(data) ? PngReader(data).readInto(bitmap) : readJpeg(data, bitmap)))
        return std::nullopt;
    return bitmap;
}

Bytes encodeJpeg(const Bitmap& bitmap, int quality)
{
    if (bitmap.empty())
        return {};
    // Thin coloured outlines smear when the colour is subsampled.
    constexpr int SAMPLING = TJSAMP_444;
    // The worst case for this size and sampling. TJFLAG_NOREALLOC keeps TurboJPEG writing into
    // `data` rather than a buffer of its own, and `size` then becomes the length really used.
    unsigned long size = tjBufSize(bitmap.width(), bitmap.height(), SAMPLING);
    Bytes data(size);
    unsigned char* buffer = data.data();
    const JpegHandle handle(tjInitCompress(), tjDestroy);
    if (tjCompress2(handle.get(), reinterpret_cast<const unsigned char*>(bitmap.pixels().data()), bitmap.width(), 0,
                    bitmap.height(), TJPF_RGBA, &buffer, &size, SAMPLING, quality, TJFLAG_NOREALLOC) != 0)
        return {};
    return {data.begin(), data.begin() + static_cast<std::ptrdiff_t>(size)};
}

Bytes encodePng(const Bitmap& bitmap)
{
    if (bitmap.empty())
        return {};
    std::vector<Pixel> pixels(bitmap.pixels().size());
    std::ranges::transform(bitmap.pixels(), pixels.begin(), straightened);

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width()),
                    .height = static_cast<png_uint_32>(bitmap.height()),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound, which the call below replaces with the true length.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes data(size);
    if (!png_image_write_to_memory(&image, data.data(), &size, 0, pixels.data(), 0, nullptr))
        return {};
    return {data.begin(), data.begin() + static_cast<std::ptrdiff_t>(size)};
}

} // namespace ivel
