#pragma once

#include "fuzz/Mutator.h"
#include "fuzz/monkey/Places.h"
#include "support/TestPhone.h"

#include <deque>
#include <map>

namespace ivel::test {

/// Plays the test phone at random, over a network that delays, drops, refuses and garbles replies. It is curious: of
/// the controls in front of it, it prefers those it has touched least. The same seed gives the same play.
class Monkey
{
public:
    Monkey(TestPhone& phone, std::uint32_t seed);
    ~Monkey();

    /// Launches the game again whenever it has exited.
    void play(Seconds time);

    /// On a sound network, walks from wherever it is to the hub by the buttons that close and go back.
    /// Throws when a spinner stays or there is no way.
    void goHome();

    Seconds played() const;
    const std::set<std::string_view>& unseen() const { return _unseen; }
    /// The latest deeds, for the message of a failed test.
    std::string diary() const;

private:
    void act();
    bool followSignpost();
    void look();
    void note(const std::string& deed);
    HttpScript mischief();
    bool stepHome();

    /// Where one of the objects of the topmost place is that pass the filter.
    Point aim(const Sight::Filter& filter);
    Point anyPicture();
    Point anywhere();
    Seconds upTo(Seconds most);

    void tapButton();
    void tapPicture();
    void tapAnywhere();
    void hammer();
    void tapWithTwoFingers();
    void drag();
    void pinch();
    void type();
    void pressBack();
    void switchApps();
    void idle();
    void upsetThePhone();

    TestPhone& _phone;
    Mutator _dice;
    std::chrono::milliseconds _start;
    bool _calm = false;
    std::set<std::string_view> _unseen = allPlaces();
    std::map<std::string, int> _touches;
    std::deque<std::string> _diary;
};

} // namespace ivel::test
