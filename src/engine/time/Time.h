#pragma once

#include <chrono>

namespace ivel {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;

/// Frames tick at this rate whatever the monitor's, since stars, lists and lights count frames.
inline constexpr int FRAME_RATE = 60;
inline constexpr Seconds FRAME_TIME{1.0 / FRAME_RATE};

} // namespace ivel
