/*
 * Bakes the scores into Ogg Vorbis assets, with one job to a score. bakeScore parses the score and
 * asks the cache for the sound, passing along a function that can make it. That function plays the
 * score, cuts it, sets its loudness and encodes it.
 */
#include "bake/sound/Sounds.h"

#include "bake/core/BakeError.h"
#include "bake/core/Bakery.h"
#include "bake/sound/Midi.h"
#include "bake/sound/Score.h"
#include "bake/sound/Synthesizer.h"
#include "bake/sound/Vorbis.h"

namespace ivel::bake {
namespace {

/// Where the package fluidr3mono-gm-soundfont puts it.
constexpr std::string_view SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

/// A loop is measured as a whole and lies under the effects, which are measured where they are loudest.
constexpr double LOOP_DECIBELS = -22;
constexpr double EFFECT_DECIBELS = -16;
constexpr double EFFECT_STRETCH_SECONDS = 0.1;

Waveform record(const Path& file, const Score& score)
{
    Waveform wave = synthesize(compileToMidi(file), SOUND_FONT);
    // Cutting comes before levelling, so that the loudness is measured on what will be heard. A
    // gain of 3 aims a loop at -19 dB and an effect at -13 dB.
    if (score.loops) {
        wave.foldIntoLoop(score.seconds);
        wave.level(LOOP_DECIBELS + score.gain, score.seconds);
    } else {
        wave.fadeOutAt(score.seconds);
        wave.level(EFFECT_DECIBELS + score.gain, EFFECT_STRETCH_SECONDS);
    }
    return wave;
}

void bakeScore(Bakery& bakery, const Path& file)
{
    const Bytes abc = readFile(file);
    try {
        const Score score = Score::parse(abc);
        const auto make = [&] { return encodeVorbis(record(file, score)); };
        // The score's text is part of the key, so an edit to it makes a new sound. The font counts
        // by its path, and the code and its constants do not count at all, so a change there needs
        // a new marker in place of "sound 1".
        bakery.assets().add(score.asset, bakery.cache().fetch(Key("sound 1").add(SOUND_FONT).add(abc), make));
    } catch (const std::runtime_error& fault) {
        // The errors thrown further down do not say which score is at fault, so the file is added
        // here.
        throw BakeError(file, fault.what());
    }
}

} // namespace

void bakeSounds(Bakery& bakery)
{
    const std::vector<Path> scores = listFiles(bakery.art() / "sound", ".abc");
    bakery.jobs().run("sounds", scores.size(), [&](std::size_t index) { bakeScore(bakery, scores[index]); });
}

} // namespace ivel::bake
