#pragma once

namespace ivel::bake {

class Bakery;

/// Bakes every ABC score below art/sound/: played on the sound font, cut to its length, brought to the common
/// loudness and added as Ogg Vorbis under the name that the score gives.
void bakeSounds(Bakery& bakery);

} // namespace ivel::bake
