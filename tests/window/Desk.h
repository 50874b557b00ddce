#pragma once

#include "engine/Geometry.h"
#include "engine/picture/Bitmap.h"
#include "support/TempFolder.h"
#include "window/Process.h"

namespace ivel::test {

/// An X display of 800 x 480 with a mouse and a keyboard, all virtual, and a pair of eyes on it.
class Desk
{
public:
    Desk();

    /// The value for DISPLAY.
    const std::string& display() const { return _display; }

    /// Waits for the game's window, makes it fill the display and gives it the keyboard.
    void takeWindow() const;
    void click(Point place) const;
    void press(const std::string& key, int times = 1) const;
    void type(const std::string& text) const;

    Bitmap look() const;

private:
    int xdotool(std::vector<std::string> words) const;

    TempFolder _folder;
    std::optional<Process> _server;
    std::string _display;
};

/// The middle of the place where the screen shows the picture, undimmed and uncovered.
std::optional<Point> findOnScreen(const Bitmap& screen, const Bitmap& picture);

} // namespace ivel::test
