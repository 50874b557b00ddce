/*
 * Renders MIDI bytes to stereo samples with FluidSynth, without an audio device. synthesize builds
 * settings, synth and player in that order, each resting on the one before, then pulls samples in
 * short steps until the player reports the end. A last, longer step catches the notes and the
 * reverb that still sound. The waveform grows with each call of record.
 */
#include "bake/sound/Synthesizer.h"

#include <fluidsynth.h>

#include <memory>
#include <stdexcept>

namespace ivel::bake {
namespace {

constexpr double STEP_SECONDS = 0.1;
constexpr double RING_OUT_SECONDS = 3;

// The deleter is a plain function pointer, so each object must be given its matching delete
// function when it is made.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<fluid_settings_t> makeSettings()
{
    Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", Waveform::RATE);
    // Unpacking every instrument of the font would take seconds for each score.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.3);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
    // The samples written are the clock, so a bake is the same however busy the computer is.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    // A reset at the end of the song would silence the notes that are to ring out.
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    return settings;
}

void record(fluid_synth_t& synth, double seconds, Waveform& wave)
{
    const std::size_t frames = Waveform::framesIn(seconds);
    const std::size_t start = wave.samples.size();
    wave.samples.resize(start + frames * Waveform::CHANNELS);
    // Taken after the resize, which may move the samples. Left and right share this buffer,
    // starting at 0 and 1 and advancing by two, which interleaves them. A step of 0.1 s is 4410
    // frames, or 8820 floats.
    float* out = &wave.samples[start];
    fluid_synth_write_float(&synth, static_cast<int>(frames), out, 0, Waveform::CHANNELS, out, 1, Waveform::CHANNELS);
}

} // namespace

Waveform synthesize(std::string_view midi, const std::filesystem::path& soundFont)
{
    // Locals are destroyed in reverse, so the player goes before the synth it plays on, and the
    // synth before its settings.
    const Owned<fluid_settings_t> settings = makeSettings();
    const Owned<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        throw std::runtime_error("cannot load the sound font " + soundFont.string());
    }
    // Channel -1 means all channels.
    fluid_synth_set_interp_method(synth.get(), -1, FLUID_INTERP_HIGHEST);

    const Owned<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    if (!player || fluid_player_add_mem(player.get(), midi.data(), midi.size()) == FLUID_FAILED ||
        fluid_player_play(player.get()) == FLUID_FAILED) {
        throw std::runtime_error("cannot play the score");
    }

    Waveform wave;
    // Writing samples is what moves the player on, so the loop ends only because record is called
    // in it. The end is noticed in whole steps, up to 0.1 s late.
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        record(*synth, STEP_SECONDS, wave);
    }
    record(*synth, RING_OUT_SECONDS, wave);
    return wave;
}

} // namespace ivel::bake
