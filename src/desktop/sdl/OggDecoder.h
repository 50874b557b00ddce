#pragma once

#include "platform/Bytes.h"

#include <cstdint>
#include <vector>

namespace ivel::desktop {

/// The mixer's format: 16-bit stereo, left and right in turn.
using Samples = std::vector<std::int16_t>;
inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int SAMPLE_CHANNELS = 2;

/// A whole Ogg Vorbis sound in the mixer's format; empty when it is damaged. Safe on any thread, which the mixer's own
/// loader is not: that one also silences whatever plays for as long as it decodes.
Samples decodeOgg(platform::ByteView ogg);

} // namespace ivel::desktop
