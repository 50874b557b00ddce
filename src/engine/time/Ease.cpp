#include "engine/time/Ease.h"

#include <cmath>

namespace ivel {

namespace {

/// Carries a motion a tenth of its way beyond the end.
constexpr float OVERSHOOT = 1.70158f;

float quad(float t)
{
    return t * t;
}

float circ(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

float back(float t)
{
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

/// A fall and three hops under the same gravity, each hop lasting half as long as the one before.
float bounceOut(float t)
{
    constexpr float FALLS_IN_ALL = 2.75f;
    const float time = t * FALLS_IN_ALL;
    if (time < 1)
        return time * time;
    float start = 1;
    float length = 1;
    while (time > start + length && length > 0.25f) {
        start += length;
        length /= 2;
    }
    return 1 - (time - start) * (start + length - time);
}

float out(float (*in)(float), float t)
{
    return 1 - in(1 - t);
}

float inOut(float (*in)(float), float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float eased(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::QuadIn:
        return quad(t);
    case Ease::QuadOut:
        return out(quad, t);
    case Ease::QuadInOut:
        return inOut(quad, t);
    case Ease::CircIn:
        return circ(t);
    case Ease::CircOut:
        return out(circ, t);
    case Ease::BackIn:
        return back(t);
    case Ease::BackOut:
        return out(back, t);
    case Ease::BackInOut:
        return inOut(back, t);
    case Ease::BounceOut:
        return bounceOut(t);
    }
    return t;
}

} // namespace ivel
