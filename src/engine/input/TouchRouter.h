#pragma once

#include "engine/input/Touch.h"

#include <functional>
#include <vector>

namespace ivel {

class Stage;

/// Turns the fingers that the phone reports into touch events. Reports wait until the next frame, so that fingers
/// which moved together arrive in one event, as a pinch needs.
class TouchRouter
{
public:
    /// Where a new finger has landed.
    struct Landing
    {
        Stage* tree = nullptr;
        DisplayObject* target = nullptr;
    };

    explicit TouchRouter(std::function<Landing(Point pixel)> land) : _land(std::move(land)) {}

    void report(int id, TouchPhase phase, Point pixel);

    /// Ends all touches as cancelled, with the next delivery.
    void cancelAll();

    void deliver();

private:
    struct Report
    {
        int id = 0;
        TouchPhase phase = TouchPhase::Began;
        Point pixel;
        bool cancelled = false;
    };

    void begin(const Report& report);
    void dispatch();

    std::function<Landing(Point)> _land;
    std::vector<Report> _reports;
    std::vector<Touch> _touches;
};

} // namespace ivel
