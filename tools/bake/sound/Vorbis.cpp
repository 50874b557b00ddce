/*
 * Encodes a waveform as Ogg Vorbis in memory, with the same bytes for the same input. write lets
 * libsndfile append to a byte string through callbacks, and closes the encoder before it returns.
 * Only then is the stream complete, so fixSerialNumbers runs afterwards. It walks the finished
 * pages, overwrites their serial numbers and renews their checksums.
 */
#include "bake/sound/Vorbis.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>

namespace ivel::bake {
namespace {

constexpr double QUALITY = 0.5;
/// libvorbis works on the stack, so it is fed a little at a time.
constexpr std::size_t FRAMES_A_WRITE = 4096;

// Byte positions in the header of an Ogg page. The byte just before the segment table holds the
// number of its entries.
constexpr long PAGE_SERIAL_OFFSET = 14;
constexpr long PAGE_SERIAL_SIZE = 4;
constexpr long PAGE_SEGMENTS_OFFSET = 27;

// Serves as both length and position, which are the same in a stream that only grows at its end.
sf_count_t sizeOf(void* stream)
{
    return std::ssize(*static_cast<Bytes*>(stream));
}

sf_count_t append(const void* data, sf_count_t count, void* stream)
{
    static_cast<Bytes*>(stream)->append(static_cast<const char*>(data), static_cast<std::size_t>(count));
    return count;
}

void write(const Waveform& wave, Bytes& stream)
{
    // Seeking moves nothing and reports the end. Reading can be left out because the file is
    // opened for writing only.
    SF_VIRTUAL_IO appendOnly{.get_filelen = sizeOf,
                             .seek = [](sf_count_t, int, void* target) { return sizeOf(target); },
                             .read = nullptr,
                             .write = append,
                             .tell = sizeOf};
    SF_INFO info{};
    info.samplerate = Waveform::RATE;
    info.channels = Waveform::CHANNELS;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    // Closing writes out what the encoder still holds, so the stream must outlive this handle.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&appendOnly, SFM_WRITE, &info, &stream),
                                                           sf_close);
    if (!file) {
        throw std::runtime_error(std::string("cannot encode Vorbis: ") + sf_strerror(nullptr));
    }
    double quality = QUALITY;
    // The quality has to be set before the first samples are written.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    for (std::size_t frame = 0; frame < wave.frames(); frame += FRAMES_A_WRITE) {
        // The last block takes what is left: 10000 frames go out as 4096, 4096 and 1808.
        const auto count = static_cast<sf_count_t>(std::min(FRAMES_A_WRITE, wave.frames() - frame));
        if (sf_writef_float(file.get(), &wave.samples[frame * Waveform::CHANNELS], count) != count) {
            throw std::runtime_error(std::string("cannot encode Vorbis: ") + sf_strerror(file.get()));
        }
    }
}

/// libsndfile stamps every page with a serial number that it draws from the clock.
void fixSerialNumbers(Bytes& stream)
{
    for (long offset = 0; offset < std::ssize(stream);) {
        ogg_page page{};
        page.header = reinterpret_cast<unsigned char*>(stream.data()) + offset;
        // The table's entries are the sizes of the segments, so they add up to the body. Three
        // entries of 255, 255 and 40 give a header of 30 bytes and a body of 550, and the next
        // page starts 580 bytes on.
        page.header_len = PAGE_SEGMENTS_OFFSET + page.header[PAGE_SEGMENTS_OFFSET - 1];
        page.body = page.header + page.header_len;
        page.body_len = std::accumulate(page.header + PAGE_SEGMENTS_OFFSET, page.body, 0L);
        // Pages of one stream must share a serial number, so all get the same. The checksum covers
        // the header and is therefore computed after this.
        std::fill_n(page.header + PAGE_SERIAL_OFFSET, PAGE_SERIAL_SIZE, 1);
        ogg_page_checksum_set(&page);
        offset += page.header_len + page.body_len;
    }
}

} // namespace

Bytes encodeVorbis(const Waveform& wave)
{
    Bytes stream;
    write(wave, stream);
    fixSerialNumbers(stream);
    return stream;
}

} // namespace ivel::bake
