#pragma once

#include "engine/Geometry.h"
#include "engine/input/Touch.h"

#include <SDL.h>

#include <map>
#include <optional>

namespace ivel {
class Engine;
}

namespace ivel::desktop {

class InputMethod;

/// Turns the mouse, the touch screen and the keyboard into the fingers and the typing of a phone.
///
/// With Ctrl held, a press puts a second finger down just left of the pointer. It mirrors every move about the point
/// between the two, so that both land on the same thing and can pinch and turn it.
class InputMapper
{
public:
    InputMapper(Engine& engine, InputMethod& inputMethod) : _engine(engine), _inputMethod(inputMethod) {}

    /// The pixels in one unit of the mouse; above 1 on a dense display.
    void setDensity(float density) { _density = density; }

    /// Answers true when the event was a press of the Back key.
    bool feed(const SDL_Event& event);

    /// Forgets the fingers that are down, since a window without the focus is not told when they lift, and lets the
    /// field keep what was being composed.
    void focusLost();

private:
    void mouse(TouchPhase phase, int x, int y);
    void finger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    bool key(const SDL_KeyboardEvent& event);

    Engine& _engine;
    InputMethod& _inputMethod;
    float _density = 1;
    bool _mouseDown = false;
    std::optional<Point> _mirror;
    std::map<SDL_FingerID, int> _fingers;
    int _fingersSeen = 0;
};

} // namespace ivel::desktop
