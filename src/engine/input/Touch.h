#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ivel {

class DisplayObject;

enum class TouchPhase
{
    Began,
    Moved,
    /// Down, while another finger does something.
    Stationary,
    Ended,
};

/// One finger. It stays with the object that it began on.
struct Touch
{
    /// True when it began on the object or on one of its descendants.
    bool isOn(const DisplayObject& object) const;

    Point locationIn(const DisplayObject& space) const;
    Point previousLocationIn(const DisplayObject& space) const;
    Point movementIn(const DisplayObject& space) const { return locationIn(space) - previousLocationIn(space); }

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In the coordinates of the tree's root: stage units on the stage, pixels on the overlay.
    Point position;
    Point previousPosition;
    Point startPosition;
    /// The touch ended because the engine stopped, not because the finger was lifted: it is no tap.
    bool cancelled = false;
    /// The object that it began on, then that object's ancestors at the time.
    std::vector<std::weak_ptr<DisplayObject>> chain;
};

/// The fingers that are down at a moment when at least one of them began, moved or ended.
class TouchEvent
{
public:
    explicit TouchEvent(std::span<const Touch> touches) : _touches(touches) {}

    /// The first touch on the object in that phase, or in any phase. Null for none.
    const Touch* getTouch(const DisplayObject& object, std::optional<TouchPhase> phase = {}) const;
    std::vector<const Touch*> getTouches(const DisplayObject& object, std::optional<TouchPhase> phase = {}) const;

    /// The touch with that id, or null.
    const Touch* find(int id) const;

private:
    std::span<const Touch> _touches;
};

} // namespace ivel
