/*
 * Decodes an Ogg Vorbis sound held in memory to the mixer's sample format. Vorbisfile pulls bytes
 * through a read callback that eats away the front of a view, and each decoded block goes into an
 * SDL audio stream that converts channels and rate. The result is taken out in one piece at the
 * end. All state is local to the call.
 */
#include "desktop/sdl/OggDecoder.h"

#include <SDL.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <memory>

namespace ivel::desktop {

namespace {

constexpr std::size_t BLOCK_BYTES = 16384;

// Follows fread: only whole items are copied and their number is returned, so 0 means the end of
// the data.
std::size_t takeBytes(void* target, std::size_t size, std::size_t count, void* source)
{
    auto& rest = *static_cast<platform::ByteView*>(source);
    count = std::min(count, rest.size() / size);
    std::copy_n(rest.begin(), count * size, static_cast<std::uint8_t*>(target));
    rest = rest.subspan(count * size);
    return count;
}

} // namespace

Samples decodeOgg(platform::ByteView ogg)
{
    OggVorbis_File file;
    // With no seek function given, the library reads the data once from front to back.
    if (ov_open_callbacks(&ogg, &file, nullptr, 0, {.read_func = takeBytes}) != 0)
        return {};
    // Made only after a successful open, so there is a file to clear on every later return.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);

    const vorbis_info& info = *ov_info(&file, -1);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(info.channels), static_cast<int>(info.rate), AUDIO_S16SYS,
                           SAMPLE_CHANNELS, SAMPLE_RATE),
        SDL_FreeAudioStream);
    if (!converter)
        return {};

    constexpr int LITTLE_ENDIAN_ORDER = 0;
    constexpr int SIGNED = 1;
    constexpr int SAMPLE_BYTES = sizeof(Samples::value_type);
    std::array<char, BLOCK_BYTES> block{};
    long got = 0;
    // Zero is the end and a negative number an error; either stops the loop, and what was decoded
    // before it is kept.
    while ((got = ov_read(&file, block.data(), block.size(), LITTLE_ENDIAN_ORDER, SAMPLE_BYTES, SIGNED, nullptr)) > 0)
        SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(got));
    // The converter holds back some input while it waits for more; without the flush the sound
    // would lose its tail.
    SDL_AudioStreamFlush(converter.get());

    const int size = SDL_AudioStreamAvailable(converter.get());
    // The size is in bytes: one second is 176400 bytes, thus 88200 samples.
    Samples samples(size / SAMPLE_BYTES);
    SDL_AudioStreamGet(converter.get(), samples.data(), size);
    return samples;
}

} // namespace ivel::desktop
