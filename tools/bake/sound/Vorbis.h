#pragma once

#include "bake/core/Files.h"
#include "bake/sound/Waveform.h"

namespace ivel::bake {

/// An Ogg Vorbis file of exactly the waveform's length; the same waveform always gives the same bytes.
Bytes encodeVorbis(const Waveform& wave);

} // namespace ivel::bake
