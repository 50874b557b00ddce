/*
 * Runs a virtual X server, sends it mouse and keyboard input through xdotool, and reads its screen
 * back from the frame buffer file. The constructor learns the display's number, which the xdotool
 * calls need. A screenshot from look goes to findOnScreen, and the point found there can go
 * straight to click. The search compares selected probe pixels rather than the picture's whole
 * area.
 */
#include "window/Desk.h"
#include "support/Pixels.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace ivel::test {

namespace {

// The server's arguments and the window size in takeWindow repeat these numbers as text, so all of
// them must change together.
constexpr PixelSize SCREEN{800, 480};
constexpr int TOLERANCE = 45;

struct Probe
{
    int x;
    int y;
    Pixel color;
};

/// The opaque pixels among neighbours of their own colour, which look the same when the picture lies between pixels.
std::vector<Probe> probesOf(const Bitmap& picture)
{
    std::vector<Probe> probes;
    for (int y = 1; y + 1 < picture.height(); ++y) {
        for (int x = 1; x + 1 < picture.width(); ++x) {
            const Pixel color = picture.at(x, y);
            const std::array around{picture.at(x - 1, y), picture.at(x + 1, y), picture.at(x, y - 1),
                                    picture.at(x, y + 1)};
            const auto alike = [color](Pixel other) { return other.a == 255 && distance(color, other) < TOLERANCE; };
            if (std::ranges::all_of(around, alike))
                probes.push_back({x, y, color});
        }
    }
    return probes;
}

} // namespace

Desk::Desk()
{
    // The server picks a free display, and names it once it is ready.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe");
    // Each xdotool call is a client that leaves again; -noreset keeps the server from resetting
    // when the last one is gone. _folder is declared before _server, so the server ends before its
    // folder goes.
    _server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                             "800x480x24", "-fbdir", _folder.path(), "-nolisten", "tcp", "-noreset",
                                             "-nocursor"});
    // The server holds its own copy of this end. With ours still open, the read below would wait
    // for ever if the server ended without naming a display.
    close(ends[1]);
    _display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
        _display += digit;
    close(ends[0]);
    if (_display.size() == 1)
        throw std::runtime_error("Xvfb did not start");
}

void Desk::takeWindow() const
{
    // --sync waits for the window to appear, and the time limit set in xdotool() turns an endless
    // wait into a non-zero exit code.
    if (xdotool({"search", "--sync", "--onlyvisible", "--name", "^Ivel$", "windowsize", "%1", "800", "480",
                 "windowmove", "%1", "0", "0", "windowfocus", "%1"}) != 0)
        throw std::runtime_error("the game opened no window");
}

void Desk::click(Point place) const
{
    xdotool({"mousemove", std::to_string(std::lround(place.x)), std::to_string(std::lround(place.y)), "mousedown", "1",
             "sleep", "0.05", "mouseup", "1"});
}

void Desk::press(const std::string& key, int times) const
{
    xdotool({"key", "--repeat", std::to_string(times), key});
}

void Desk::type(const std::string& text) const
{
    xdotool({"type", text});
}

Bitmap Desk::look() const
{
    // The frame buffer's file ends with the pixels, as blue, green, red and a spare byte.
    Bitmap screen(SCREEN.width, SCREEN.height);
    // That is 800 * 480 * 4 = 1,536,000 bytes. Seeking back from the end skips the header, however
    // long it is.
    const auto size = static_cast<std::streamsize>(screen.pixels().size_bytes());
    std::ifstream(_folder.path() / "Xvfb_screen0", std::ios::binary)
        .seekg(-size, std::ios::end)
        .read(reinterpret_cast<char*>(screen.pixels().data()), size);
    // Blue was read into r and red into b, so the two change places, and the spare byte becomes
    // full opacity.
    for (Pixel& pixel : screen.pixels())
        pixel = {pixel.b, pixel.g, pixel.r, 255};
    return screen;
}

int Desk::xdotool(std::vector<std::string> words) const
{
    words.insert(words.begin(), {"env", "DISPLAY=" + _display, "timeout", "120", "xdotool"});
    return Process(std::move(words)).wait();
}

std::optional<Point> findOnScreen(const Bitmap& screen, const Bitmap& picture)
{
    // Probes are taken in a scattered order, so that a wrong place is given up after a few.
    constexpr std::size_t STRIDE = 7919;
    const std::vector<Probe> probes = probesOf(picture);
    const auto showsAt = [&](int left, int top) {
        std::size_t misses = 0;
        for (std::size_t i = 0; i < probes.size(); ++i) {
            // With 1000 probes the order is 0, 919, 838, 757 and so on.
            const Probe& probe = probes[i * STRIDE % probes.size()];
            misses += distance(screen.at(left + probe.x, top + probe.y), probe.color) > TOLERANCE ? 1 : 0;
            // Two misses are forgiven at first and one more after every 25 probes: a third miss
            // within the first 25 ends the try, while probe 100 allows six.
            if (misses > 2 + i / 25)
                return false;
        }
        return true;
    };
    for (int top = 0; top + picture.height() <= screen.height(); ++top)
        for (int left = 0; left + picture.width() <= screen.width(); ++left)
            if (showsAt(left, top))
                return Point{left + picture.width() / 2.f, top + picture.height() / 2.f};
    return std::nullopt;
}

} // namespace ivel::test
