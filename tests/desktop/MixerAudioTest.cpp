/*
 * Plays a real music track of the game through SDL's mixer on the "dummy" driver, which needs no
 * sound hardware, and reads the mixer's own state to see the effect. A driver that does not exist
 * then stands for a computer without sound, and the decoder is tried alone.
 */
#include "desktop/sdl/MixerAudio.h"
#include "game/AssetEmbeds_1x.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace ivel::desktop {
namespace {

using platform::ChannelId;

constexpr int ALL_CHANNELS = -1;

platform::ByteView music()
{
    return AssetEmbeds_1x::get("music2").bytes;
}

void useDriver(const char* name)
{
    // Must come before the device opens. The override priority also beats an SDL_AUDIODRIVER set
    // in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
}

TEST(MixerAudio, PlaysTracksTogetherAndAStaleChannelTouchesNoOther)
{
    useDriver("dummy");
    MixerAudio audio;
    const auto track = audio.prepare("music2", music());

    const ChannelId stale = audio.play(track, {.times = 99999});
    audio.stopAll();
    const ChannelId first = audio.play(track, {.times = 99999});
    audio.play(track, {.times = 99999, .volume = 0.25F});
    // The stopped track's mixer channel is in use again by now, so an id that named only the
    // channel would silence the new track.
    audio.stop(stale);
    audio.setVolume(first, 0.5F);
    audio.setVolume(stale, 0);

    EXPECT_EQ(Mix_Playing(ALL_CHANNELS), 2);
    // A volume of -1 only asks for the present one.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 4);

    audio.closeDevice();
    audio.openDevice();
    // A prepared track outlives the closing of the device.
    EXPECT_NE(audio.play(track, {}), ChannelId::None);
    EXPECT_EQ(audio.play(track, {.start = std::chrono::hours(1)}), ChannelId::None);
    EXPECT_EQ(audio.play(audio.prepare("damaged", music().first(100)), {}), ChannelId::None);
}

TEST(MixerAudio, IsSilentWithoutASoundDevice)
{
    useDriver("none-such");
    MixerAudio audio;
    const ChannelId channel = audio.play(audio.prepare("music2", music()), {});
    audio.setVolume(channel, 1);
    audio.stopAll();
    EXPECT_EQ(channel, ChannelId::None);
}

TEST(OggDecoder, GivesAWholeTrackInTheMixersFormat)
{
    const Samples samples = decodeOgg(music());
    EXPECT_GE(samples.size(), 30U * SAMPLE_RATE * SAMPLE_CHANNELS);
    // A peak this high rules out a track of silence.
    EXPECT_GT(*std::ranges::max_element(samples), 5000);
}

} // namespace
} // namespace ivel::desktop
