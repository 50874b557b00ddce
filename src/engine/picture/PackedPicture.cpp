/*
 * Checks the header of a packed picture and unpacks its frame through one buffer of 32 rows. The
 * stream and `packed` keep their positions between bands, so each call carries on where the last
 * one stopped.
 */
#include "engine/picture/PackedPicture.h"

#include "engine/picture/Codecs.h"
#include "engine/picture/LittleEndian.h"

#include <zstd.h>

#include <memory>
#include <stdexcept>

namespace ivel {

namespace {

constexpr std::size_t HEADER_SIZE = 12;
constexpr int BAND_ROWS = 32;

} // namespace

std::optional<PackedPicture> PackedPicture::parse(platform::ByteView data)
{
    if (data.size() < HEADER_SIZE || !platform::asText(data).starts_with("PACK"))
        return std::nullopt;
    const auto size = reasonableSize(littleEndianAt(data, 4), littleEndianAt(data, 8));
    return size ? std::optional(PackedPicture{*size, data.subspan(HEADER_SIZE)}) : std::nullopt;
}

void PackedPicture::unpack(const std::function<void(const PixelRect&, const Pixel*)>& take) const
{
    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> stream(ZSTD_createDCtx(), ZSTD_freeDCtx);
    ZSTD_inBuffer packed{frame.data(), frame.size(), 0};
    Bitmap pixels(size.width, BAND_ROWS);
    for (int top = 0; top < size.height; top += BAND_ROWS) {
        const PixelRect band{0, top, size.width, std::min(BAND_ROWS, size.height - top)};
        // A height of 70 gives bands of 32, 32 and 6 rows. A band that is not filled counts as
        // damage, though earlier bands have been handed over by then.
        ZSTD_outBuffer unpacked{pixels.pixels().data(), sizeof(Pixel) * band.width * band.height, 0};
        if (ZSTD_isError(ZSTD_decompressStream(stream.get(), &unpacked, &packed)) || unpacked.pos < unpacked.size)
            throw std::runtime_error("a packed picture is damaged");
        // The next band overwrites these pixels, so `take` must be done with them when it returns.
        take(band, pixels.pixels().data());
    }
}

} // namespace ivel
