#pragma once

namespace ivel {

enum class Ease
{
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CircIn,
    CircOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceOut,
};

/// How far a motion has come when the share `t` (0 to 1) of its time has passed.
float eased(Ease ease, float t);

} // namespace ivel
