#pragma once

#include "engine/time/Time.h"
#include "support/PhoneOptions.h"
#include "support/TempFolder.h"
#include "support/phone/FaultyStorage.h"
#include "support/phone/NativeLog.h"
#include "support/phone/RecordingAudio.h"
#include "support/phone/ScriptedChance.h"
#include "support/phone/ScriptedHttp.h"
#include "support/phone/Sight.h"
#include "support/phone/VirtualClock.h"

#include <memory>

namespace ivel::desktop {
struct Surroundings;
}

namespace ivel::test {

class Session;

/// The real game, engine, renderer, art and local server, played by a test on a virtual clock; see docs/testing.md.
///
/// A phone starts switched off, so that files, replies and draws can be prepared. Places are in stage units. An action
/// that a player could not carry out throws, telling what was on the screen, and leaves a screenshot "failure-*.png".
class TestPhone
{
public:
    explicit TestPhone(PhoneOptions options = {});

    /// A second device on the server and the clock of the first. They take turns: launching one switches off the other.
    /// Ids that equal the first one's are made different.
    TestPhone(TestPhone& first, PhoneOptions options);
    ~TestPhone();

    // Runs

    /// Starts a run on the storage as it is, after ending any other. No frame has passed yet.
    void launch();
    /// Ends the run without warning, as a flat battery would.
    void switchOff();
    /// Ends the run as closing the window does.
    void close();
    /// Whether the game has asked to exit.
    bool exited() const;

    /// Launches, and waits until the title takes taps.
    void goToTitle();
    /// Launches, and goes by the title and, without an outfit file, the setup screen to a hub free of popups.
    void goToHub();
    /// Lets a screen switch finish, then closes the tips, ads, messages and votes that it has brought up.
    void settle();
    void closePopups();

    // Time

    void frames(int count = 1);
    void wait(Seconds time);
    void waitUntil(const std::function<bool()>& condition, Seconds limit = 30s);
    /// Until a finger could reach the picture.
    void waitFor(std::string_view picture, Seconds limit = 30s);

    // Fingers and keys. Each gesture takes a few frames.

    /// Taps the `index`th picture of that name, in drawing order, among those that a finger can reach.
    /// "yesBtn" stands for any of its frames.
    void tap(std::string_view picture, int index = 0);
    void tap(const DisplayObject& object);
    /// Taps a text that contains the words, such as the label of an alert's button.
    void tapText(std::string_view words, int index = 0);
    void tapAt(Point place);
    /// Lifts the finger while it still moves, so a list keeps its momentum; `rest` holds it still first.
    void drag(Point from, Point to, Seconds time = 0.3s, Seconds rest = 0s);
    /// Two fingers on either side of `centre`, the first moving from `centre + from` to `centre + to`.
    void pinch(Point centre, Point from, Point to, Seconds time = 0.3s);
    /// One step of any other gesture; it reaches the game with the next frame.
    void touch(TouchPhase phase, Point place, int finger = 0);

    /// Into the field being edited. A line feed is Enter, and '\b' is Backspace.
    void type(std::string_view text);
    /// Empties the field being edited first.
    void retype(std::string_view text);
    bool keyboardUp() const;

    void back();
    void deactivate();
    void activate();
    void resize(PixelSize screen);
    void loseGlContext();

    // The screen

    bool shows(std::string_view picture) { return count(picture) > 0; }
    bool showsText(std::string_view words) { return !sight().shown(Sight::text(words)).empty(); }
    int count(std::string_view picture) { return static_cast<int>(sight().shown(Sight::picture(picture)).size()); }
    bool canTap(std::string_view picture) { return !sight().reachable(Sight::picture(picture)).empty(); }
    bool canTap(const DisplayObject& object) { return sight().reach(object).has_value(); }
    /// The bounds of the `index`th picture of that name that is shown, in the coordinates of its tree.
    Rect boundsOf(std::string_view picture, int index = 0);

    /// The shown objects of a class, in drawing order: `phone.findAll<BoardObj>()`.
    template <class Object>
    std::vector<Object*> findAll()
    {
        std::vector<Object*> found;
        const auto isOne = [](const DisplayObject& some) { return dynamic_cast<const Object*>(&some) != nullptr; };
        for (DisplayObject* object : sight().shown(isOne))
            found.push_back(dynamic_cast<Object*>(object));
        return found;
    }

    /// The first of them, or null.
    template <class Object>
    Object* find()
    {
        const auto found = findAll<Object>();
        return found.empty() ? nullptr : found.front();
    }

    Bitmap screenshot();
    /// Also writes screenshots/<name>.png in the build folder.
    Bitmap screenshot(const std::string& name);

    // The records and the scripts, which all outlive a run

    PhoneOptions& options() { return _options; }
    VirtualClock& clock();
    ScriptedChance& chance() { return _chance; }
    FaultyStorage& storage() { return _storage; }
    ScriptedHttp& http() { return _http; }
    RecordingAudio& audio() { return _audio; }
    NativeLog& native() { return _native; }
    const std::string& serverUrl() const;

    // The run under way. The game itself is reached through its singletons, or with `find`.

    Engine& engine();
    desktop::Surroundings& surroundings();
    /// The addresses that the game has asked to open.
    const std::vector<std::string>& urls() const;
    bool keptAwake() const;
    /// A status event of one of the maker's extensions.
    void sendStatus(const std::string& extensionId, const std::string& code, const std::string& level = {});

private:
    struct World;

    TestPhone(std::shared_ptr<World> world, PhoneOptions options);

    Sight sight() { return Sight(engine()); }
    Session& session() const;
    void tapMatch(const Sight::Filter& filter, int index, std::string_view name);
    void tapPixel(Point pixel);
    void slide(const std::vector<std::pair<Point, Point>>& fingers, Seconds time, Seconds rest);
    [[noreturn]] void fail(const std::string& what);

    std::shared_ptr<World> _world;
    PhoneOptions _options;
    TempFolder _folder;
    FaultyStorage _storage{_folder.path() / "storage", _folder.path() / "sdcard"};
    ScriptedChance _chance{_options.seed};
    ScriptedHttp _http{clock()};
    RecordingAudio _audio;
    NativeLog _native;
    std::unique_ptr<Session> _session;
};

} // namespace ivel::test
