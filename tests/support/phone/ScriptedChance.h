#pragma once

#include "platform/Chance.h"

#include <deque>
#include <initializer_list>
#include <optional>

namespace ivel::test {

/// Draws that a test can dictate. First come the scripted ones, then the fixed one, else the seed's.
class ScriptedChance : public platform::SeededChance
{
public:
    static constexpr double ALWAYS = 0;     ///< wins every chance above 0
    static constexpr double NEVER = 0.9999; ///< wins only a chance of 1

    using SeededChance::SeededChance;

    /// The next draws, in order.
    void script(std::initializer_list<double> draws) { _script.insert(_script.end(), draws); }

    /// Every draw from now on; none goes back to the seed.
    void fix(std::optional<double> draw) { _fixed = draw; }

    double draw() override
    {
        if (_script.empty())
            return _fixed ? *_fixed : SeededChance::draw();
        const double next = _script.front();
        _script.pop_front();
        return next;
    }

private:
    std::deque<double> _script;
    std::optional<double> _fixed;
};

} // namespace ivel::test
