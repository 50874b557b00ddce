#pragma once

#include "desktop/sdl/OggDecoder.h"
#include "platform/Audio.h"

#include <SDL_mixer.h>

#include <array>
#include <future>
#include <optional>
#include <vector>

namespace ivel::desktop {

/// The phone's sound, on SDL_mixer. Music plays on ordinary channels, since several tracks may sound at once; it is
/// decoded in the background while the splash shows. Without a sound device every call does nothing.
class MixerAudio : public platform::Audio
{
public:
    MixerAudio();
    ~MixerAudio() override;

    platform::SoundId prepare(std::string_view name, platform::ByteView ogg) override;
    platform::ChannelId play(platform::SoundId sound, const platform::Playback& playback) override;
    void setVolume(platform::ChannelId channel, float volume) override;
    void stop(platform::ChannelId channel) override;
    void stopAll() override;

    /// An open device mixes silence for ever, so an inactive application gives it back.
    void openDevice();
    void closeDevice();

private:
    static constexpr int CHANNELS = 64;

    struct Channel
    {
        platform::ChannelId id = platform::ChannelId::None;
        Mix_Chunk chunk{}; ///< points into a prepared sound
    };

    std::optional<int> indexOf(platform::ChannelId channel) const;

    std::vector<std::shared_future<Samples>> _sounds;
    std::array<Channel, CHANNELS> _channels;
    int _playings = 0;
    bool _hasDriver = false;
    bool _open = false;
};

} // namespace ivel::desktop
