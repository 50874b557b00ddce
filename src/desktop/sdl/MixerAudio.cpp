/*
 * Plays decoded sounds on a fixed set of mixer channels. Preparing a sound stores a future for its
 * samples, and playing it waits for that future, points a free channel's chunk at the samples and
 * hands back an id for that one playing. Volume and stop calls look the id up among the channels.
 * The samples stay in the list of sounds for the object's lifetime, since the mixer reads them in
 * place.
 */
#include "desktop/sdl/MixerAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ivel::desktop {

using platform::ChannelId;
using platform::SoundId;

namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr int ANY_CHANNEL = -1;

/// A smaller sound decodes within a frame, so it can wait for its first playing.
constexpr std::size_t BACKGROUND_BYTES = 48 << 10;

// Clamps before scaling to the mixer's range, so 0.5 gives 64 of 128 and 3.0 gives 128.
int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

} // namespace

MixerAudio::MixerAudio() : _hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
{
    openDevice();
    // Looking for a device that is not there is slow and fills the terminal, so it is tried once only.
    if (_hasDriver && !_open) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // With this cleared, later calls to openDevice return at once.
        _hasDriver = false;
    }
}

MixerAudio::~MixerAudio()
{
    // The device must close before its subsystem quits and before the members go, as the mixer may
    // still be reading samples.
    closeDevice();
    if (_hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::openDevice()
{
    if (_open || !_hasDriver)
        return;
    // No deviation from the format is allowed, so SDL converts for the device and the decoded
    // samples always fit.
    constexpr int EXACT_FORMAT = 0;
    _open = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SAMPLE_CHANNELS, BUFFER_FRAMES, nullptr, EXACT_FORMAT) == 0;
    // As many channels as the array has entries, so an index from the mixer is valid there too.
    if (_open)
        Mix_AllocateChannels(CHANNELS);
}

void MixerAudio::closeDevice()
{
    if (std::exchange(_open, false))
        Mix_CloseAudio();
}

SoundId MixerAudio::prepare(std::string_view /*name*/, platform::ByteView ogg)
{
    const bool inBackground = _open && ogg.size() > BACKGROUND_BYTES;
    // The task holds a view and not the bytes, so these must outlive the decoding. Without an open
    // device nothing is decoded ahead.
    _sounds.push_back(std::async(inBackground ? std::launch::async : std::launch::deferred, decodeOgg, ogg));
    // The size after the push makes ids start at 1; play subtracts that again.
    return static_cast<SoundId>(_sounds.size());
}

ChannelId MixerAudio::play(SoundId sound, const platform::Playback& playback)
{
    // When every channel is busy the new sound is dropped, and nothing that plays is cut off.
    const int index = _open && sound != SoundId::None ? Mix_GroupAvailable(ANY_CHANNEL) : -1;
    if (index < 0)
        return ChannelId::None;

    // Runs a deferred decoding here, or blocks until the background one is done.
    const Samples& samples = _sounds.at(static_cast<std::size_t>(sound) - 1).get();
    // A start of 1500 ms is 66150 frames or 132300 samples; counting in whole frames keeps left
    // and right in place.
    const auto skippedFrames = std::max<long>(playback.start.count(), 0) * SAMPLE_RATE / std::milli::den;
    const auto skipped = static_cast<std::size_t>(skippedFrames * SAMPLE_CHANNELS);
    // Also catches a sound that failed to decode, as its samples are empty.
    if (skipped >= samples.size())
        return ChannelId::None;

    // The mixer only reads the samples, though its chunk does not say so.
    const auto bytes = std::as_bytes(std::span(samples).subspan(skipped));
    Channel& channel = _channels.at(index);
    // A fresh number for each playing keeps an old id from reaching a later sound on the same
    // channel.
    channel.id = static_cast<ChannelId>(++_playings);
    channel.chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<std::byte*>(bytes.data())),
                     .alen = static_cast<Uint32>(bytes.size()),
                     .volume = MIX_MAX_VOLUME};
    Mix_Volume(index, mixerVolume(playback.volume));
    // The mixer wants the extra rounds: 1 becomes 0. Zero or less is raised to one playing, so -1,
    // its sign for endless, is never passed.
    Mix_PlayChannel(index, &channel.chunk, std::max(playback.times, 1) - 1);
    return channel.id;
}

void MixerAudio::setVolume(ChannelId channel, float volume)
{
    if (const auto index = indexOf(channel))
        Mix_Volume(*index, mixerVolume(volume));
}

void MixerAudio::stop(ChannelId channel)
{
    if (const auto index = indexOf(channel))
        Mix_HaltChannel(*index);
}

void MixerAudio::stopAll()
{
    if (_open)
        Mix_HaltChannel(ANY_CHANNEL);
}

std::optional<int> MixerAudio::indexOf(ChannelId channel) const
{
    const auto found = std::ranges::find(_channels, channel, &Channel::id);
    // Channels not used yet carry None as their id, so None would otherwise match one of them.
    if (!_open || channel == ChannelId::None || found == _channels.end())
        return std::nullopt;
    return static_cast<int>(found - _channels.begin());
}

} // namespace ivel::desktop
