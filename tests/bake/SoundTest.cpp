/*
 * Bakes short scores in ABC notation to Ogg, decodes them again and measures the samples. The
 * tests check the exact length, the loudness of chosen stretches and the peak, and that a faulty
 * score stops the bake with a message naming file and reason. Every score shares one header, to
 * which a test adds its directives and notes.
 */
#include "bake/core/BakeError.h"
#include "bake/core/Bakery.h"
#include "bake/sound/Sounds.h"
#include "bake/sound/Waveform.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace ivel::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class SoundTest : public testing::Test
{
protected:
    /// Bakes with an empty cache. The file's name would not survive a shell.
    Bytes bake(const std::string& directives, const std::string& notes)
    {
        // At 120 quarter notes a minute a plain note lasts half a second and a full bar two
        // seconds.
        writeFile(_folder / "sound" / "it's $(a) tune.abc",
                  "X:1\nT:Test\n" + directives + "\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\n" + notes + "\n");
        // Otherwise a second bake of the same score could hand back the cached bytes, and
        // comparing the two would prove nothing.
        std::filesystem::remove_all(_folder / "cache");
        Bakery bakery(_folder, _folder / "cache");
        bakeSounds(bakery);
        // The asset's name comes from the "%%bake asset" directive, not from the file.
        return bakery.assets().assets().at("tune").bytes;
    }

    Waveform decode(const Bytes& ogg)
    {
        const Path file = _folder / "tune.ogg";
        writeFile(file, ogg);
        SF_INFO info{};
        const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
        Waveform wave{std::vector<float>(static_cast<std::size_t>(info.frames * info.channels))};
        // Counts frames, while the buffer holds frames times channels.
        EXPECT_EQ(sf_readf_float(sound.get(), wave.samples.data(), info.frames), info.frames);
        return wave;
    }

private:
    test::TempFolder _temp;
    // Must stay below _temp, from which it is initialised.
    Path _folder = _temp.path();
};

// The mean power between two times in seconds, relative to a full scale of 1: a steady 0.1 gives
// -20. Silence gives minus infinity, and "to" must lie after "from".
double decibels(const Waveform& wave, double from, double to)
{
    const std::size_t first = Waveform::framesIn(from) * Waveform::CHANNELS;
    const std::size_t last = Waveform::framesIn(to) * Waveform::CHANNELS;
    double energy = 0;
    for (std::size_t i = first; i < last; ++i) {
        energy += std::pow(wave.samples.at(i), 2);
    }
    return 10 * std::log10(energy / static_cast<double>(last - first));
}

TEST_F(SoundTest, LoopHasItsExactLengthAndItsLastNoteRingsIntoItsStart)
{
    const std::string directives = "%%bake asset tune\n%%bake loop 2";
    const Bytes ogg = bake(directives, "z c3 |]");
    const Waveform wave = decode(ogg);

    ASSERT_EQ(wave.frames(), 88200u);
    // The bar opens with a rest, so what sounds there is the last note ringing on across the seam,
    // about as loud as at the end.
    EXPECT_NEAR(decibels(wave, 0, 0.02), decibels(wave, 1.98, 2), 4);
    EXPECT_NEAR(decibels(wave, 0, 2), -22, 0.5);
    // Compared inside EXPECT_TRUE, so that a failure doesn't print the two files' bytes.
    EXPECT_TRUE(bake(directives, "z c3 |]") == ogg) << "a second bake gives other bytes";
}

TEST_F(SoundTest, EffectFadesOutAndNeverClipsHoweverLoudItAsksToBe)
{
    // The chord is written two seconds long, but the length directive ends the sound after one.
    const Waveform wave = decode(bake("%%bake asset tune\n%%bake length 1\n%%bake gain 12", "[CEGc]4 |]"));

    ASSERT_EQ(wave.frames(), 44100u);
    EXPECT_THAT(std::ranges::max(wave.samples), AllOf(testing::Gt(0.4), testing::Lt(0.8)));
    EXPECT_LT(decibels(wave, 0.995, 1), -60);
}

TEST_F(SoundTest, BrokenScoreStopsTheBakeWithItsNameAndTheReason)
{
    // Valid by itself, so each case built on it fails for its own addition or notes.
    const std::string sound = "%%bake asset tune\n%%bake length 1";
    const struct
    {
        // The expected reason "Bar 1" means the second bar, as bars are counted from 0; there c5
        // has five beats in a 4/4 bar.
        std::string directives, notes, reason;
    } cases[] = {
        {"%%bake asset tune", "c4 |]", "%%bake length"},
        {"%%bake asset tune\n%%bake loop -2", "c4 |]", "needs a number"},
        {sound + "\n%%bake gian 3", "c4 |]", "gian"},
        {sound, "c4 | c5 | c4 |]", "Bar 1 has 5"},
        {sound, "z4 |]", "silent"},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { bake(broken.directives, broken.notes); },
                    testing::ThrowsMessage<BakeError>(AllOf(HasSubstr("tune.abc: "), HasSubstr(broken.reason))));
    }
}

} // namespace
} // namespace ivel::bake
