/*
 * Plays the game by weighted chance and can walk it back to the hub. play() repeats a deed, a
 * short wait and a look at the screen, which records new places and launches the game again where
 * it has ended. goHome() sets _calm, which stops the network mischief, and then closes one thing
 * after another. Deeds, aims, waits and network trouble all draw from the same _dice, so an added
 * or dropped draw changes everything that follows for a given seed.
 */
#include "fuzz/monkey/Monkey.h"

#include "desktop/standins/Surroundings.h"
#include "engine/Engine.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "game/screens/hub/EventPost.h"
#include "game/ui/PopMsg.h"

#include <iostream>

namespace ivel::test {

namespace {

constexpr std::string_view SPINNER = "loadingArrow";
// The order is a preference: stepHome() taps the first of these that can be tapped, so a "noBtn"
// goes before a "yesBtn".
constexpr std::string_view WAYS_OUT[] = {"noBtn",    "yesBtn",  "xBtn",        "xBtnA",
                                         "doneBtnS", "backBtn", "selectStart", "intro0000"};
/// Longer than any request may take.
constexpr Seconds SPINNER_LIMIT = 150s;
constexpr int MOST_STEPS_HOME = 80;
constexpr std::size_t DIARY_LENGTH = 30;

/// These messages never close, by design.
constexpr std::string_view DEAD_ENDS[] = {"network_err_exit", "ver_err"};

bool isPost(const DisplayObject& object)
{
    return dynamic_cast<const EventPost*>(&object) != nullptr;
}

/// What to tap on the way to places that chance alone finds late, the nearest to the place first.
const std::pair<std::string_view, Sight::Filter> SIGNPOSTS[] = {
    {"PopQueen", isPost},
    {"PopCaQueen", isPost},
    {"AdOruImage", Sight::picture("evtBtn")},
    {"PopAwards", Sight::picture("gameListBtn")},
    {"PopCartoonDeco", Sight::picture("caDecoBtn")},
    {"PopCartoonDeco", Sight::picture("caSartBtn")},
    {"PopCartoonDeco", Sight::picture("cartoonBtn")},
    {"PopDeco", Sight::picture("decoBtn")},
    {"PopDeco", Sight::picture("photoStartBtn")},
    {"PopDeco", Sight::picture("cameraBtn")},
};

constexpr std::string_view WORDS[] = {"Ivel",   "이벨 공주",
                                      "イベル", "👗\u200D✨",
                                      " ",      "\b\b\b",
                                      "\n",     "\"'\\%s&=<b>",
                                      "../..",  "a line that is far longer than any field of the game has room for"};
constexpr PixelSize SCREENS[] = {{800, 480}, {640, 360}, {512, 384}, {333, 201}};

// An object counts as within itself. With a null ancestor the walk runs off the root and the
// answer is false.
bool isWithin(const DisplayObject* object, const DisplayObject* ancestor)
{
    while (object && object != ancestor)
        object = object->parent();
    return object != nullptr;
}

/// The name of the first picture in an object.
std::string faceOf(const DisplayObject& object)
{
    if (const auto* image = dynamic_cast<const Image*>(&object); image && image->texture())
        return image->texture().name();
    // Only the first child is followed at each level. Objects that show no picture there have an
    // empty name, and aim() counts them as one within a place.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object); sprite && !sprite->children().empty())
        return faceOf(*sprite->children().front());
    return {};
}

} // namespace

Monkey::Monkey(TestPhone& phone, std::uint32_t seed) : _phone(phone), _dice(seed), _start(phone.clock().epochTime())
{
    // Set before the launch, so that the requests of the first start can meet mischief too.
    _phone.http().improvise([this] { return mischief(); });
    _phone.launch();
}

Monkey::~Monkey()
{
    // The callback holds this monkey's address and the phone outlives it, so it must be taken back
    // here.
    _phone.http().improvise({});
}

void Monkey::play(Seconds time)
{
    _calm = false;
    for (const Seconds end = played() + time; played() < end;) {
        act();
        _phone.wait(upTo(0.7s));
        look();
    }
    _phone.screenshot();
    _phone.http().forget();
}

// Each step waits, lets look() relaunch a game that has ended, sits out the spinner and then makes
// one move. It is done when stepHome() finds nothing left to leave.
void Monkey::goHome()
{
    _calm = true;
    for (int step = 0; step < MOST_STEPS_HOME; ++step) {
        _phone.wait(1s);
        look();
        // The limit starts anew in every step, so it bounds one stay of the spinner and not the
        // whole walk.
        for (const Seconds end = played() + SPINNER_LIMIT; _phone.shows(SPINNER); _phone.wait(1s)) {
            if (played() > end)
                throw std::runtime_error("the spinner sticks");
        }
        if (!stepHome())
            return;
    }
    throw std::runtime_error("there is no way back to the hub");
}

// Makes one move towards the hub and returns true, or returns false when already there. A modal
// panel is dealt with first. The hub counts as reached only when InGame is the sole place shown
// and its camera button can be tapped, so a known popup over it still has to be closed.
bool Monkey::stepHome()
{
    const std::vector<Place> places = placesShown(_phone);
    if (_phone.surroundings().panels.hasModal()) {
        pressBack();
    } else if (places.size() == 1 && places.front().name == "InGame" && _phone.canTap("cameraBtn")) {
        return false;
    } else if (const auto* way = std::ranges::find_if(WAYS_OUT, [this](auto name) { return _phone.canTap(name); });
               way != std::end(WAYS_OUT)) {
        note("leaves by " + std::string(*way));
        _phone.tap(*way);
    } else {
        // An edit, a guide and some popups end with a tap.
        tapAnywhere();
    }
    return true;
}

Seconds Monkey::played() const
{
    return _phone.clock().epochTime() - _start;
}

std::string Monkey::diary() const
{
    std::string text;
    for (const std::string& line : _diary)
        text += line + '\n';
    return text;
}

void Monkey::act()
{
    // The shares must add up to 1000, or the highest draws would do nothing. A draw of 700 passes
    // tapButton (270 left) and tapPicture (10 left) and lands on tapAnywhere, as 10 is below 70.
    static constexpr std::pair<std::size_t, void (Monkey::*)()> PER_THOUSAND[] = {
        {430, &Monkey::tapButton}, {260, &Monkey::tapPicture},       {70, &Monkey::tapAnywhere},
        {40, &Monkey::hammer},     {50, &Monkey::tapWithTwoFingers}, {70, &Monkey::drag},
        {25, &Monkey::pinch},      {8, &Monkey::pressBack},          {15, &Monkey::switchApps},
        {30, &Monkey::idle},       {2, &Monkey::upsetThePhone}};

    // Typing gets two turns in three while the keyboard is up; the rest fall through, so that
    // other deeds also happen with it open.
    if (_phone.keyboardUp() && _dice.below(3) > 0)
        return type();
    if (_phone.surroundings().panels.hasModal() && _dice.below(3) == 0)
        return pressBack();
    // When no signpost is in reach, the turn is not lost but goes on to the weighted draw.
    if (_dice.below(5) == 0 && followSignpost())
        return;
    std::size_t draw = _dice.below(1000);
    for (const auto& [share, deed] : PER_THOUSAND) {
        if (draw < share)
            return (this->*deed)();
        draw -= share;
    }
}

bool Monkey::followSignpost()
{
    // Table order matters: for an unseen PopCartoonDeco, "caDecoBtn" is tried before "cartoonBtn",
    // which leads only to an earlier stage of the way. Places already seen are skipped without a
    // search.
    for (const auto& [place, sign] : SIGNPOSTS) {
        const auto pixels = _unseen.contains(place) ? Sight(_phone.engine()).reachable(sign) : std::vector<Point>();
        if (pixels.empty())
            continue;
        note("heads for " + std::string(place));
        _phone.tapAt(_phone.engine().stage().fromScreen(pixels.front()));
        return true;
    }
    return false;
}

void Monkey::look()
{
    bool atDeadEnd = false;
    for (const Place& place : placesShown(_phone)) {
        // erase() returns 1 only the first time, so each place is reported once.
        if (_unseen.erase(place.name) > 0)
            std::cout << place.name << " reached after " << played().count() << " s" << std::endl;
        if (const auto* box = dynamic_cast<const PopMsg*>(place.object))
            atDeadEnd = std::ranges::count(DEAD_ENDS, box->key()) > 0;
    }
    // goHome() relies on this relaunch as well, since it could not close a dead end by any button.
    if (_phone.exited() || atDeadEnd) {
        note("launches again");
        _phone.launch();
    }
}

void Monkey::note(const std::string& deed)
{
    _diary.push_back(std::to_string(played().count()) + " s: " + deed);
    if (_diary.size() > DIARY_LENGTH)
        _diary.pop_front();
}

// Of 30 equal chances, one fails, one stalls for an hour, one returns an error, two garble the
// reply and four delay it by less than 4 s. The other 21 leave it alone. When calm, no dice are
// drawn.
HttpScript Monkey::mischief()
{
    if (_calm)
        return {};
    switch (_dice.below(30)) {
    case 0:
        return {.fail = true};
    case 1:
        return {.delay = 1h}; // dropped
    case 2:
        return {.reply = R"({"info":{"errcode":"FALSE"}})"};
    case 3:
    case 4:
        return {.garble = [this](const std::string& reply) { return _dice.spoil(reply); }};
    case 5:
    case 6:
    case 7:
    case 8:
        return {.delay = std::chrono::milliseconds(_dice.below(4000))};
    default:
        return {};
    }
}

// Groups the touchable objects that pass the filter by place and picture, then chooses a group,
// then an object in it. Twenty controls that look alike are thus one choice and cannot crowd out a
// single button. Falls back to a random point when nothing fits or the chosen object has no
// reachable pixel.
Point Monkey::aim(const Sight::Filter& filter)
{
    const std::vector<Place> places = placesShown(_phone);
    // The last place found counts as the topmost, which depends on the order that placesShown()
    // keeps.
    Place top = places.empty() ? Place{} : places.back();
    if (_phone.surroundings().panels.hasModal())
        top = {"the phone", &_phone.engine().systemLayer()};
    // What lies below or beside the topmost place gets its share too.
    const bool anyPlace = _dice.below(8) == 0;

    Sight sight(_phone.engine());
    // Sorted by name and not by address, so that the same draw picks the same group in a replay.
    std::map<std::string, Sight::Objects> byName;
    for (DisplayObject* object : sight.shown([&](const DisplayObject& some) {
             return some.touchable() && filter(some) && (anyPlace || isWithin(&some, top.object));
         }))
        byName[std::string(top.name) + ' ' + faceOf(*object)].push_back(object);
    if (byName.empty())
        return anywhere();

    // Two groups are drawn, possibly the same one twice, and the less touched wins: with counts of
    // 5 and 2 the second is taken, and a tie goes to the first. Much-used controls therefore
    // become rarer but are never ruled out.
    const auto draw = [&] { return std::next(byName.begin(), static_cast<long>(_dice.below(byName.size()))); };
    const auto one = draw();
    const auto other = draw();
    const auto& [name, objects] = _touches[one->first] <= _touches[other->first] ? *one : *other;
    ++_touches[name];
    note("aims at " + name);
    const auto pixel = sight.reach(*objects[_dice.below(objects.size())]);
    return pixel ? _phone.engine().stage().fromScreen(*pixel) : anywhere();
}

Point Monkey::anyPicture()
{
    // Leaves out sprites, which are the containers, so the aim is at the single objects inside
    // them.
    return aim([](const DisplayObject& object) { return !dynamic_cast<const Sprite*>(&object); });
}

Point Monkey::anywhere()
{
    return {static_cast<float>(_dice.below(800)), static_cast<float>(_dice.below(480))};
}

Seconds Monkey::upTo(Seconds most)
{
    // Picks from 0 to 100 percent of the limit in whole steps, both ends included.
    return most * (static_cast<double>(_dice.below(101)) / 100);
}

void Monkey::tapButton()
{
    _phone.tapAt(aim([](const DisplayObject& object) { return dynamic_cast<const Button*>(&object) != nullptr; }));
}

void Monkey::tapPicture()
{
    _phone.tapAt(anyPicture());
}

void Monkey::tapAnywhere()
{
    note("taps anywhere");
    _phone.tapAt(anywhere());
}

void Monkey::hammer()
{
    const Point place = anyPicture();
    note("hammers");
    for (int taps = 0; taps < 5; ++taps) {
        _phone.tapAt(place);
        // A tap may end the game, so it is checked, and launched again if need be, before the next
        // one.
        look();
    }
}

void Monkey::tapWithTwoFingers()
{
    const Point held = anyPicture();
    note("holds that while it taps");
    // The held finger has its own number, 1, and must be lifted under the same number after the
    // tap in between.
    _phone.touch(TouchPhase::Began, held, 1);
    tapButton();
    _phone.wait(upTo(0.6s));
    _phone.touch(TouchPhase::Ended, held, 1);
}

void Monkey::drag()
{
    const Point from = anyPicture();
    const Point to = anywhere();
    note("drags");
    _phone.drag(from, to, upTo(0.5s));
}

void Monkey::pinch()
{
    const Point centre = anyPicture();
    // The start lies within 40 by 24 units, while the end ranges from -200 to 199.5 across and
    // from -120 to 119.5 down.
    const Point from = anywhere() * 0.05F;
    const Point to = anywhere() * 0.5F - Point{200, 120};
    note("pinches");
    _phone.pinch(centre, from, to);
}

void Monkey::type()
{
    note("types");
    _phone.type(WORDS[_dice.below(std::size(WORDS))]);
}

void Monkey::pressBack()
{
    note("presses Back");
    _phone.back();
}

void Monkey::switchApps()
{
    const Point held = anyPicture();
    note("switches apps with a finger down");
    // No Ended follows: the app is deactivated zero to two frames later with the touch still open.
    _phone.touch(TouchPhase::Began, held);
    _phone.frames(static_cast<int>(_dice.below(3)));
    _phone.deactivate();
    _phone.wait(upTo(2s));
    _phone.activate();
}

void Monkey::idle()
{
    note("idles");
    _phone.wait(upTo(6s));
}

void Monkey::upsetThePhone()
{
    switch (_dice.below(4)) {
    case 0:
        note("pulls the battery");
        return _phone.launch();
    case 1:
        note("loses the GL context");
        return _phone.loseGlContext();
    case 2:
        note("fills or clears the disk");
        // A toggle, so the same deed both starts the write failures and ends them.
        _phone.storage().failWrites = !_phone.storage().failWrites;
        return;
    default:
        note("resizes");
        return _phone.resize(SCREENS[_dice.below(std::size(SCREENS))]);
    }
}

} // namespace ivel::test
