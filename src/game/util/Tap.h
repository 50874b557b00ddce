#pragma once

// Telling a tap from a drag, for everything that can be both.

#include "engine/display/DisplayObject.h"

namespace ivel {

/// A touch that ends less than this many stage units from where it began is a tap.
inline constexpr float TAP_DISTANCE = 5;

/// In a scrolling list only the movement along the list counts.
enum class TapAxis
{
    Horizontal,
    Vertical,
    Both,
};

/// Where the finger may be lifted. As a rule a tap ends on the object that it began on, or on one of its descendants.
enum class TapEnd
{
    OnObject,
    Anywhere,
};

/// A touch on the object that has ended less than the distance along the axis from where it began and, unless it may
/// end anywhere, where the object or a descendant is the topmost thing that a finger would find.
bool isTap(const Touch& touch, DisplayObject& object, TapAxis axis, float distance = TAP_DISTANCE,
           TapEnd end = TapEnd::OnObject);

/// Calls the listener for each tap on the object or a descendant, while the object takes touches.
void onTap(DisplayObject& object, Scope& scope, TapAxis axis, std::function<void(const Touch&)> listener,
           float distance = TAP_DISTANCE, TapEnd end = TapEnd::OnObject);

/// For a button in a scrolling list. It travels with the finger that drags the list, and so would be triggered by it.
void onListButtonTap(DisplayObject& button, Scope& scope, std::function<void()> listener);

/// Calls the listener whenever a finger that came down on the object is lifted, however far it has moved.
void onRelease(DisplayObject& object, Scope& scope, std::function<void()> listener);

} // namespace ivel
