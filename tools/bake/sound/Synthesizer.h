#pragma once

#include "bake/sound/Waveform.h"

#include <filesystem>
#include <string_view>

namespace ivel::bake {

/// Plays the bytes of a MIDI file on a General MIDI sound font, until the last note has died away.
/// Throws std::runtime_error when either cannot be read.
Waveform synthesize(std::string_view midi, const std::filesystem::path& soundFont);

} // namespace ivel::bake
