#pragma once

#include "platform/Audio.h"

#include <string>
#include <vector>

namespace ivel::test {

/// A mixer that writes down what it is asked to play. Sounds go by their asset names: "music2", "SOUND_CLICK".
class RecordingAudio : public platform::Audio
{
public:
    struct Playing
    {
        std::string name;
        int times = 1;
        float volume = 1; ///< as last set
        bool stopped = false;
    };

    /// The sounds started since the last `forget`, oldest first.
    std::vector<std::string> played() const;
    int count(std::string_view name) const;
    void forget() { _forgotten = _playings.size(); }

    /// The music and other repeating sounds that can be heard now: neither stopped nor at volume 0.
    std::vector<std::string> looping() const;

    /// The latest playing of a sound; null when it never played.
    const Playing* last(std::string_view name) const;

    platform::SoundId prepare(std::string_view name, platform::ByteView ogg) override;
    platform::ChannelId play(platform::SoundId sound, const platform::Playback& playback) override;
    void setVolume(platform::ChannelId channel, float volume) override;
    void stop(platform::ChannelId channel) override;
    void stopAll() override;

private:
    std::vector<std::string> _names;
    std::vector<Playing> _playings;
    std::size_t _forgotten = 0;
};

} // namespace ivel::test
