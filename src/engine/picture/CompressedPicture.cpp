/*
 * Splits a DDS file into its mip levels without copying the blocks, and can unpack a level into a
 * bitmap on the CPU. Parsing checks the header, then walks the data behind it, cutting off as many
 * bytes as each level's size calls for.
 */
#include "engine/picture/CompressedPicture.h"

#include "engine/picture/LittleEndian.h"

#include <squish.h>

namespace ivel {

namespace {

constexpr std::size_t HEIGHT_AT = 12;
constexpr std::size_t WIDTH_AT = 16;
constexpr std::size_t LEVEL_COUNT_AT = 28;
constexpr std::size_t FORMAT_AT = 84;
constexpr std::size_t HEADER_SIZE = 128;

} // namespace

Bitmap CompressedPicture::Level::decode() const
{
    Bitmap bitmap(size.width, size.height);
    squish::DecompressImage(reinterpret_cast<squish::u8*>(bitmap.pixels().data()), size.width, size.height,
                            blocks.data(), squish::kDxt5);
    return bitmap;
}

std::optional<CompressedPicture> CompressedPicture::parse(platform::ByteView data)
{
    const std::string_view text = platform::asText(data);
    // The length comes first: the reads at fixed offsets below rely on it.
    if (data.size() < HEADER_SIZE || !text.starts_with("DDS ") || text.substr(FORMAT_AT, 4) != "DXT5")
        return std::nullopt;
    const auto largest = reasonableSize(littleEndianAt(data, WIDTH_AT), littleEndianAt(data, HEIGHT_AT));
    if (!largest)
        return std::nullopt;

    CompressedPicture picture;
    PixelSize size = *largest;
    platform::ByteView rest = data.subspan(HEADER_SIZE);
    // One level is taken even when the count is 0. For 16 by 8 the levels take 128, 32 and 16
    // bytes, and a count beyond the data ends in nullopt.
    do {
        const std::size_t length = squish::GetStorageRequirements(size.width, size.height, squish::kDxt5);
        if (length > rest.size())
            return std::nullopt;
        picture.levels.push_back({size, rest.first(length)});
        rest = rest.subspan(length);
        size = {std::max(size.width / 2, 1), std::max(size.height / 2, 1)};
    } while (picture.levels.size() < littleEndianAt(data, LEVEL_COUNT_AT));
    return picture;
}

} // namespace ivel
