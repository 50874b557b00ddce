#pragma once

namespace ivel {

class DisplayObject;
class TouchEvent;

inline constexpr float MIN_PINCH_SCALE = 0.5F;
inline constexpr float MAX_PINCH_SCALE = 2;

/// Handles a character in a cartoon panel: one moving finger drags her, two turn and scale her about the point between
/// them. Afterwards her origin is brought back towards the panel if it has left it.
void followFingers(DisplayObject& character, const TouchEvent& event);

} // namespace ivel
