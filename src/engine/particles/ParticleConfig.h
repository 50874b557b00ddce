#pragma once

#include "engine/Geometry.h"

#include <array>
#include <string_view>

namespace ivel {

/// How an emitter behaves, as read from a file of art/particles. Lengths are stage units, times seconds and angles
/// degrees, clockwise from the right.
struct ParticleConfig
{
    /// Each particle draws its own value, evenly from `value - spread` to `value + spread`.
    struct Varied
    {
        float value = 0;
        float spread = 0;
    };

    /// Red, green, blue and alpha, each from 0 to 1.
    using Shade = std::array<Varied, 4>;

    /// Throws std::runtime_error when the text is no configuration.
    static ParticleConfig parse(std::string_view xml);

    /// The most that are alive at once; the emitter keeps up that number.
    int count = 0;
    bool additive = false;
    /// How far from the emitter a particle may be born.
    Point area;
    Point gravity;
    Varied life;
    Varied angle;
    Varied speed;
    /// Sideways acceleration, which curls the paths.
    Varied swirl;
    Varied startSize;
    Varied endSize;
    Varied rotation;
    /// Degrees a second.
    Varied spin;
    Shade startColor;
    Shade endColor;
};

} // namespace ivel
