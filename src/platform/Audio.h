#pragma once

#include "platform/Bytes.h"

#include <chrono>
#include <string_view>

namespace ivel::platform {

/// A prepared sound.
enum class SoundId
{
    None
};

/// One playing of a sound. Ids are never reused, so the id of a channel that has ended is harmless.
enum class ChannelId
{
    None
};

struct Playback
{
    int times = 1; ///< how often the sound plays in a row
    float volume = 1;
    std::chrono::milliseconds start{0};
};

/// The phone's mixer: any sounds at once, each on a channel with its own volume. Without a sound device it is silent.
class Audio
{
public:
    virtual ~Audio() = default;

    /// Makes a sound of Ogg Vorbis bytes, which must live for the whole run. Returns at once.
    virtual SoundId prepare(std::string_view name, ByteView ogg) = 0;

    virtual ChannelId play(SoundId sound, const Playback& playback) = 0;
    virtual void setVolume(ChannelId channel, float volume) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual void stopAll() = 0;
};

} // namespace ivel::platform
