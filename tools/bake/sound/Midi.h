#pragma once

#include "bake/core/Files.h"

namespace ivel::bake {

/// The bytes of the MIDI file that abc2midi makes of a score. Its warnings (a bar with too many beats, voices of
/// unequal length) count as errors and are thrown as std::runtime_error.
Bytes compileToMidi(const Path& score);

} // namespace ivel::bake
