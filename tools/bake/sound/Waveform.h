#pragma once

#include <cstddef>
#include <vector>

namespace ivel::bake {

/// Stereo sound in memory, and the edits that turn a raw performance into a sound for the game.
struct Waveform
{
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Left and right in turn; full scale is 1.
    std::vector<float> samples;

    static std::size_t framesIn(double seconds);
    std::size_t frames() const { return samples.size() / CHANNELS; }

    /// Cuts to a length and adds what lay beyond onto the start, as if the sound had been looping all along.
    void foldIntoLoop(double seconds);
    /// Cuts to a length, fading out towards it.
    void fadeOutAt(double seconds);
    /// Scales so that the loudest stretch of the given length has this RMS level in dB, or as near to it as leaves
    /// the peaks their headroom. Throws std::runtime_error for silence.
    void level(double decibels, double stretchSeconds);
};

} // namespace ivel::bake
