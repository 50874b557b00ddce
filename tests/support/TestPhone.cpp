/*
 * Plays a game run frame by frame: gestures become engine touches, frames() moves the virtual
 * clock, and pictures and texts are looked up among the objects on the screen. The phones of one
 * test share a World with one GL context, clock and server, and at most one of them has a session
 * at a time. launch() creates that session, and whatever needs the run throws without it. A
 * gesture that finds no target ends in fail(), which saves a screenshot before it throws.
 */
#include "support/TestPhone.h"

#include "desktop/LocalHosts.h"
#include "engine/Engine.h"
#include "engine/picture/Codecs.h"
#include "localserver/LocalServer.h"
#include "support/GlContext.h"
#include "support/phone/Session.h"

#include <unistd.h>

namespace ivel::test {

namespace {

constexpr VirtualClock::Ticks FRAME_TICKS = VirtualClock::Ticks(1s) / FRAME_RATE;

// Rounds to the nearest frame, so less than half a frame gives 0: wait() then does nothing, while
// slide() still makes one move.
int framesIn(Seconds time)
{
    return static_cast<int>(std::lround(time / FRAME_TIME));
}

server::ServerOptions serverOptions(const PhoneOptions& options, const VirtualClock& clock)
{
    server::ServerOptions server = desktop::serverOptionsFor(options.settings);
    server.portal = options.portal;
    server.portalPatch = options.portalPatch;
    server.samples = options.samples;
    server.seed = options.seed;
    // The server reads the virtual clock at each call. It holds a reference, so World must declare
    // the clock before the server.
    server.clock = [&clock] { return std::chrono::system_clock::time_point(clock.epochTime()); };
    return server;
}

} // namespace

/// What the devices of one test share.
struct TestPhone::World
{
    explicit World(const PhoneOptions& options)
        : clock(options.epochTime, options.utcOffset), server(serverOptions(options, clock))
    {}

    GlContext gl;
    VirtualClock clock;
    server::LocalServer server;
    // The phone that has a session, or null when all are off.
    TestPhone* running = nullptr;
    // Counts every phone made and is never lowered, so a number is not used twice.
    int devices = 0;
};

TestPhone::TestPhone(PhoneOptions options) : TestPhone(std::make_shared<World>(options), options) {}

// The World comes from the first phone, so the portal, samples and epoch time in these options
// change nothing on the shared server and clock.
TestPhone::TestPhone(TestPhone& first, PhoneOptions options) : TestPhone(first._world, std::move(options))
{
    // The delegated constructor has already counted this phone, so the second device gets "-2" and
    // "device-one" becomes "device-one-2".
    const std::string number = '-' + std::to_string(_world->devices);
    if (_options.deviceId == first._options.deviceId)
        _options.deviceId += number;
    if (_options.advertisingId && _options.advertisingId == first._options.advertisingId)
        *_options.advertisingId += number;
}

TestPhone::TestPhone(std::shared_ptr<World> world, PhoneOptions options)
    : _world(std::move(world)), _options(std::move(options))
{
    ++_world->devices;
}

TestPhone::~TestPhone()
{
    switchOff();
}

void TestPhone::launch()
{
    // The running phone may be this one or another; its session must end before a new one starts.
    if (_world->running)
        _world->running->switchOff();
    clock().restartUptime();
    _session = std::make_unique<Session>(*this, serverUrl());
    _world->running = this;
}

void TestPhone::switchOff()
{
    // Without this return, destroying a phone that is off would clear the World's note of another
    // one that is running.
    if (!_session)
        return;
    _session.reset();
    // The audio record outlives the session, so sounds still playing would carry over into the
    // next run.
    _audio.stopAll();
    _world->running = nullptr;
}

void TestPhone::close()
{
    session().handset.close();
    switchOff();
}

bool TestPhone::exited() const
{
    return session().handset.exited();
}

void TestPhone::frames(int count)
{
    desktop::Handset& handset = session().handset;
    for (; count > 0; --count) {
        clock().advance(FRAME_TICKS);
        // Requests are settled after the clock has moved and before the game ticks. An inactive or
        // exited handset skips this, but its clock and ticks go on.
        if (handset.active() && !handset.exited())
            _http.settle();
        handset.tick();
    }
}

void TestPhone::wait(Seconds time)
{
    frames(framesIn(time));
}

void TestPhone::waitUntil(const std::function<bool()>& condition, Seconds limit)
{
    // The condition is checked before the first frame, so one that already holds costs no time. A
    // limit of 3 frames gives 3 frames and 4 checks.
    for (int left = framesIn(limit); !condition(); --left) {
        if (left == 0)
            fail("waited in vain for " + std::to_string(limit.count()) + " s");
        frames();
    }
}

void TestPhone::waitFor(std::string_view picture, Seconds limit)
{
    for (int left = framesIn(limit); !canTap(picture); --left) {
        if (left == 0)
            fail(std::string(picture) + " never came within reach");
        frames();
    }
}

void TestPhone::tap(std::string_view picture, int index)
{
    tapMatch(Sight::picture(picture), index, picture);
}

void TestPhone::tap(const DisplayObject& object)
{
    const auto pixel = sight().reach(object);
    if (!pixel)
        fail("no finger can reach the object");
    tapPixel(*pixel);
}

void TestPhone::tapText(std::string_view words, int index)
{
    tapMatch(Sight::text(words), index, words);
}

void TestPhone::tapAt(Point place)
{
    tapPixel(engine().stage().toScreen().apply(place));
}

void TestPhone::drag(Point from, Point to, Seconds time, Seconds rest)
{
    slide({{from, to}}, time, rest);
}

void TestPhone::pinch(Point centre, Point from, Point to, Seconds time)
{
    // The second finger mirrors the first: centre (400, 240), from (50, 0) and to (100, 0) move
    // one from x 450 to 500 and the other from 350 to 300.
    slide({{centre + from, centre + to}, {centre - from, centre - to}}, time, 0s);
}

void TestPhone::touch(TouchPhase phase, Point place, int finger)
{
    engine().touch(finger, phase, engine().stage().toScreen().apply(place));
}

void TestPhone::type(std::string_view text)
{
    if (!keyboardUp())
        fail("the soft keyboard is not up");

    TextFocus& focus = engine().textFocus();
    // Splits the text at each key: "ab\n\bc" types "ab", presses Enter, types nothing, presses
    // Backspace, and leaves "c" for the call after the loop.
    for (auto key = text.find_first_of("\n\b"); key != text.npos; key = text.find_first_of("\n\b")) {
        focus.type(text.substr(0, key));
        focus.press(text[key] == '\n' ? EditKey::Enter : EditKey::Backspace);
        text.remove_prefix(key + 1);
    }
    focus.type(text);
    frames();
}

void TestPhone::retype(std::string_view text)
{
    if (const auto input = engine().textFocus().input())
        input->setText("");
    type(text);
}

bool TestPhone::keyboardUp() const
{
    return session().keyboardUp;
}

void TestPhone::back()
{
    session().handset.pressBack();
    frames();
}

void TestPhone::deactivate()
{
    session().handset.setActive(false);
}

void TestPhone::activate()
{
    session().handset.setActive(true);
}

void TestPhone::resize(PixelSize screen)
{
    engine().resize(screen);
}

void TestPhone::loseGlContext()
{
    _world->gl.lose();
    // The renderer's GL objects went with the old context, so it is told once the new one is
    // current. The test's driver description is then set again.
    engine().renderer().contextReplaced();
    engine().renderer().context().driver = _options.driver;
}

Rect TestPhone::boundsOf(std::string_view picture, int index)
{
    const Sight::Objects shown = sight().shown(Sight::picture(picture));
    // The index counts all shown pictures, whereas tap() counts just those within reach, so the
    // same index may mean different ones.
    if (index >= std::ssize(shown))
        fail(std::string(picture) + " is shown " + std::to_string(shown.size()) + " times");
    return shown.at(index)->globalBounds();
}

Bitmap TestPhone::screenshot()
{
    return engine().screenshot();
}

Bitmap TestPhone::screenshot(const std::string& name)
{
    Bitmap picture = screenshot();
    // Uses a storage of its own, so the phone's write record and its failure switch play no part.
    desktop::FileStorage(IVEL_SCREENSHOT_FOLDER, {}).write(name + ".png", encodePng(picture));
    return picture;
}

VirtualClock& TestPhone::clock()
{
    return _world->clock;
}

const std::string& TestPhone::serverUrl() const
{
    return _world->server.url();
}

Engine& TestPhone::engine()
{
    return session().handset.engine();
}

desktop::Surroundings& TestPhone::surroundings()
{
    return session().handset.standIns().surroundings();
}

const std::vector<std::string>& TestPhone::urls() const
{
    return session().urls;
}

bool TestPhone::keptAwake() const
{
    return session().awake;
}

void TestPhone::sendStatus(const std::string& extensionId, const std::string& code, const std::string& level)
{
    session().extensions.sendStatus(extensionId, code, level);
}

Session& TestPhone::session() const
{
    // Not fail(), which would need the session itself for its screenshot.
    if (!_session)
        throw std::logic_error("the test phone is switched off");
    return *_session;
}

void TestPhone::tapMatch(const Sight::Filter& filter, int index, std::string_view name)
{
    const std::vector<Point> pixels = sight().reachable(filter);
    if (index >= std::ssize(pixels)) {
        // Giving both numbers tells a picture that is absent from one that is shown but out of
        // reach.
        fail("cannot tap " + std::string(name) + ": " + std::to_string(sight().shown(filter).size()) + " shown, " +
             std::to_string(pixels.size()) + " within reach");
    }
    tapPixel(pixels.at(index));
}

void TestPhone::tapPixel(Point pixel)
{
    engine().touch(0, TouchPhase::Began, pixel);
    // A scrolling list would take a touch of a single frame for a flick.
    frames(2);
    engine().touch(0, TouchPhase::Ended, pixel);
    frames();
}

void TestPhone::slide(const std::vector<std::pair<Point, Point>>& fingers, Seconds time, Seconds rest)
{
    // Moves every finger before the one frame, so the game sees them together. A finger's id is
    // its place in the list.
    const auto step = [&](TouchPhase phase, float progress) {
        for (int finger = 0; const auto& [from, to] : fingers)
            touch(phase, from + (to - from) * progress, finger++);
        frames();
    };
    step(TouchPhase::Began, 0);
    const int moves = std::max(framesIn(time), 1);
    // With 4 moves and 2 frames of rest, progress runs 0.25, 0.5, 0.75, 1, 1, 1. At least one move
    // avoids a division by zero.
    for (int move = 1; move <= moves + framesIn(rest); ++move)
        step(TouchPhase::Moved, std::min(static_cast<float>(move) / static_cast<float>(moves), 1.F));
    step(TouchPhase::Ended, 1);
}

void TestPhone::fail(const std::string& what)
{
    // The process id keeps test processes that run side by side from overwriting each other's
    // picture.
    const std::string name = "failure-" + std::to_string(::getpid());
    screenshot(name);
    throw std::runtime_error(what + "\nOn the screen (" IVEL_SCREENSHOT_FOLDER "/" + name +
                             ".png):" + sight().describe());
}

} // namespace ivel::test
