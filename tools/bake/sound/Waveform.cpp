/*
 * Edits interleaved stereo samples in place. foldIntoLoop and fadeOutAt bring a sound to its exact
 * length, and level scales whatever is there at the time, so it belongs after them. Lengths in
 * seconds become whole frames first and samples second, which keeps left and right paired.
 */
#include "bake/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace ivel::bake {
namespace {

/// Leaves room for the overshoot of Vorbis and for an effect on top of the music.
constexpr double PEAK_DECIBELS = -3;
constexpr double SILENCE_DECIBELS = -90;
constexpr double FADED_SHARE = 0.3;

double amplitude(double decibels)
{
    return std::pow(10.0, decibels / 20);
}

// Slides a window of stretch samples along and keeps the greatest sum of squares. For a stretch of
// 2 and the samples 1, 1, 0 the sums are 1, 2, 1, and the result is 1. Sounds shorter than the
// stretch are still divided by all of it.
double loudestRms(const std::vector<float>& samples, std::size_t stretch)
{
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double entering = samples[i];
        const double leaving = i >= stretch ? samples[i - stretch] : 0;
        energy += entering * entering - leaving * leaving;
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(stretch));
}

} // namespace

std::size_t Waveform::framesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * RATE));
}

void Waveform::foldIntoLoop(double seconds)
{
    const std::size_t length = framesIn(seconds) * CHANNELS;
    for (std::size_t i = length; i < samples.size(); ++i) {
        // The remainder lets a tail longer than the loop wrap several times: with a length of 4,
        // sample 9 lands on 1. The length is even, so channels do not mix.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void Waveform::fadeOutAt(double seconds)
{
    // Also pads a sound that is too short with silence.
    samples.resize(framesIn(seconds) * CHANNELS);
    const std::size_t faded = framesIn(seconds * FADED_SHARE) * CHANNELS;
    for (std::size_t fromEnd = 0; fromEnd < faded; ++fromEnd) {
        const double angle = std::numbers::pi * static_cast<double>(fromEnd) / static_cast<double>(faded);
        // Half a cosine wave, from 0 at the very last sample to nearly 1 where the fade begins.
        // For a sound of 2 s it covers the last 0.6 s.
        samples[samples.size() - 1 - fromEnd] *= static_cast<float>((1 - std::cos(angle)) / 2);
    }
}

void Waveform::level(double decibels, double stretchSeconds)
{
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // Also keeps the divisions below away from zero.
    if (peak < amplitude(SILENCE_DECIBELS)) {
        throw std::runtime_error("the score is silent");
    }
    const double rms = loudestRms(samples, framesIn(stretchSeconds) * CHANNELS);
    // The smaller gain wins. With an RMS of 0.1 and a peak of 0.5, a target of -16 dB asks for
    // 1.58, but the peak limit allows only 1.42.
    const auto gain = static_cast<float>(std::min(amplitude(decibels) / rms, amplitude(PEAK_DECIBELS) / peak));
    for (float& sample : samples) {
        sample *= gain;
    }
}

} // namespace ivel::bake
