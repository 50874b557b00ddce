#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/time/Ease.h"
#include "engine/time/Time.h"

#include <functional>
#include <optional>

namespace ivel {

/// Where a tween takes a display object, and how: `{.y = 3, .alpha = 1, .ease = Ease::CircOut, .delay = 0.7s}`.
/// It sets out from the values that the object has when the delay is over.
struct TweenTo
{
    std::optional<float> x;
    std::optional<float> y;
    /// Both scales at once.
    std::optional<float> scale;
    std::optional<float> scaleX;
    std::optional<float> scaleY;
    std::optional<float> rotation;
    std::optional<float> alpha;
    /// Every pixel fades to this colour.
    std::optional<Rgb> tint;
    /// The control point that bends the way to (x, y) into a quadratic curve.
    std::optional<Point> bezier;
    Ease ease = Ease::QuadOut;
    Seconds delay{};
    /// Not called when later tweens have replaced all of this one's properties.
    std::function<void()> onComplete;
};

} // namespace ivel
