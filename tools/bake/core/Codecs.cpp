/*
 * Turns bitmaps into PNG, JPEG, a zstd-packed form or DDS, and reads PNG back. PNG keeps straight
 * alpha, JPEG is flattened onto white, and the packed and DDS forms are premultiplied first. For
 * DDS each mip level is halved from the one before, and its rows of blocks are compressed as
 * separate jobs.
 */
#include "bake/core/Codecs.h"

#include "bake/core/Jobs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

#include <png.h>
#include <squish.h>
#include <turbojpeg.h>
#include <zstd.h>

namespace ivel::bake {

namespace {

constexpr int PNG_EFFORT = 4;
constexpr int JPEG_QUALITY = 90;
constexpr int BLOCK_SIDE = 4;
constexpr int BLOCK_BYTES = 16;
constexpr std::array CHANNELS = {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a};

// Relies on Pixel being four bytes in the order r, g, b, a, with the rows following each other
// without gaps.
const unsigned char* rowBytes(const Bitmap& bitmap, int y)
{
    return reinterpret_cast<const unsigned char*>(&bitmap.at(0, y));
}

// Once colours are weighted by alpha, transparent pixels add no colour when neighbours are
// averaged. 200 at alpha 128 becomes 25727 / 255 = 100.
Bitmap premultiplied(Bitmap bitmap)
{
    for (Pixel& pixel : bitmap.pixels()) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            pixel.*channel = (pixel.*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

// Averages 2 x 2 pixels, each channel by itself, which is right for colours only when they are
// premultiplied. A side of 1 stays 1 and reads its pixel twice through the clamp; an odd side of 5
// becomes 2 and leaves out its last pixel.
Bitmap halved(const Bitmap& bitmap)
{
    Bitmap half(std::max(1, bitmap.width() / 2), std::max(1, bitmap.height() / 2));
    for (int y = 0; y < half.height(); ++y) {
        for (int x = 0; x < half.width(); ++x) {
            for (const auto channel : CHANNELS) {
                int sum = 0;
                for (int corner = 0; corner < 4; ++corner)
                    sum += bitmap.clampedAt(2 * x + corner % 2, 2 * y + corner / 2).*channel;
                half.at(x, y).*channel = (sum + 2) / 4;
            }
        }
    }
    return half;
}

// A partly filled block counts as a whole one: 5 pixels need 2 blocks.
std::size_t blocksAlong(int pixels)
{
    return (pixels + BLOCK_SIDE - 1) / BLOCK_SIDE;
}

Bytes compressDxt5(const Bitmap& level, Jobs& jobs)
{
    const std::size_t stride = blocksAlong(level.width()) * BLOCK_BYTES;
    Bytes blocks(stride * blocksAlong(level.height()), '\0');
    // Each job writes only its own slice of the blocks, so the jobs need no lock.
    jobs.run("compressing", blocksAlong(level.height()), [&](std::size_t row) {
        const int top = static_cast<int>(row) * BLOCK_SIDE;
        // The last row may have fewer than four lines of pixels, and its height is cut so that
        // nothing is read past the bitmap.
        squish::CompressImage(rowBytes(level, top), level.width(), std::min(BLOCK_SIDE, level.height() - top),
                              blocks.data() + row * stride, squish::kDxt5 | squish::kColourClusterFit);
    });
    return blocks;
}

// Copied to the file byte for byte, so the order, size and defaults of the fields are the file's
// layout.
struct DdsHeader
{
    std::array<char, 4> magic = {'D', 'D', 'S', ' '};
    std::uint32_t size = 124;
    std::uint32_t flags = 0xA1007; // caps, height, width, pixel format, mip count and linear size are given
    std::uint32_t height = 0;
    std::uint32_t width = 0;
    std::uint32_t linearSize = 0;
    std::uint32_t depth = 0;
    std::uint32_t mipCount = 0;
    std::array<std::uint32_t, 11> reserved = {};
    std::uint32_t formatSize = 32;
    std::uint32_t formatFlags = 0x4; // the format is named by four characters
    std::array<char, 4> format = {'D', 'X', 'T', '5'};
    std::array<std::uint32_t, 5> masks = {};
    std::uint32_t caps = 0x401008; // a texture with mipmaps
    std::array<std::uint32_t, 4> moreCaps = {};
};
// 128 is the 4 bytes of magic and the 124 of the header. Padding or another byte order would spoil
// the copy.
static_assert(sizeof(DdsHeader) == 128 && std::endian::native == std::endian::little);

} // namespace

Bytes encodePng(const Bitmap& bitmap)
{
    // No error handler is set: writing to memory fails only when there is none left, and then libpng aborts.
    Bytes bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng takes a plain function pointer, so this captures nothing and reaches the bytes
    // through the writer's io pointer.
    const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
        static_cast<Bytes*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
    };
    // The empty flush function is needed: with null, libpng would use its own, which treats the io
    // pointer as a FILE.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});

    // One cheap filter suits the art's upright gradients, and takes a fraction of the time of trying all five.
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_compression_level(png, PNG_EFFORT);
    png_set_IHDR(png, info, bitmap.width(), bitmap.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.height(); ++y)
        png_write_row(png, rowBytes(bitmap, y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

Bitmap decodePng(std::string_view png)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        // Set between the two calls, this makes libpng convert whatever the file holds to 8-bit
        // RGBA.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr))
            return bitmap;
    }
    throw std::runtime_error(std::string("damaged PNG: ") + image.message);
}

Bytes encodeJpeg(const Bitmap& bitmap)
{
    Bitmap opaque(bitmap.width(), bitmap.height(), {255, 255, 255, 255});
    opaque.drawOver(bitmap, 0, 0);

    const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
    // An upper bound at first; the compressor replaces it with the true length, to which the bytes
    // are cut. With TJFLAG_NOREALLOC it must write into this buffer and not allocate another.
    unsigned long size = tjBufSize(opaque.width(), opaque.height(), TJSAMP_444);
    Bytes bytes(size, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(bytes.data());
    if (tjCompress2(encoder.get(), rowBytes(opaque, 0), opaque.width(), 0, opaque.height(), TJPF_RGBX, &buffer, &size,
                    TJSAMP_444, JPEG_QUALITY, TJFLAG_NOREALLOC) != 0)
        throw std::runtime_error(tjGetErrorStr2(encoder.get()));
    bytes.resize(size);
    return bytes;
}

Bytes encodePacked(const Bitmap& bitmap)
{
    constexpr int EFFORT = 9;
    const Bitmap ready = premultiplied(bitmap);
    const auto pixels = std::as_bytes(ready.pixels());
    Bytes frame(ZSTD_compressBound(pixels.size()), '\0');
    frame.resize(ZSTD_compress(frame.data(), frame.size(), pixels.data(), pixels.size(), EFFORT));

    Bytes header = "PACK";
    // Width and height follow as four bytes each, lowest first: 300 is written as 44, 1, 0, 0.
    for (const int side : {bitmap.width(), bitmap.height()}) {
        for (int shift = 0; shift < 32; shift += 8)
            header += static_cast<char>(side >> shift);
    }
    return header + frame;
}

Bytes encodeDds(const Bitmap& bitmap, Jobs& jobs)
{
    DdsHeader header;
    header.width = bitmap.width();
    header.height = bitmap.height();
    header.linearSize = blocksAlong(bitmap.width()) * blocksAlong(bitmap.height()) * BLOCK_BYTES;
    // One level for each halving down to 1: a longer side of 1024 gives 11 levels, and 5 gives 3
    // (5, 2, 1).
    header.mipCount = std::bit_width(std::max(header.width, header.height));

    Bytes bytes(reinterpret_cast<const char*>(&header), sizeof header);
    // Must come before the first halving, which averages colours without regard to alpha.
    Bitmap level = premultiplied(bitmap);
    for (std::uint32_t index = 0; index < header.mipCount; ++index) {
        bytes += compressDxt5(level, jobs);
        level = halved(level);
    }
    return bytes;
}

} // namespace ivel::bake
