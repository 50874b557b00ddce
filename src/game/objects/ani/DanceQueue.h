#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ivel {

class CharAni;

/// Leads the active characters through the moves of one dance, and through the cheers that end a show.
///
/// A move is over after three signals, whoever sends them: three dancers go through it once, and one dancer three
/// times.
class DanceQueue
{
public:
    /// Besides the dances from 0 up, `change` takes these.
    static constexpr int NEUTRAL = -2;
    static constexpr int STAND_BY = -1;

    explicit DanceQueue(std::span<const std::shared_ptr<CharAni>> chars) : _chars(chars) {}

    void change(int dance);
    void resetCount() { _signals = 0; }
    /// The moves of the dance that are still to come.
    const std::vector<std::string>& waiting() const { return _waiting; }

    /// Counts a signal: the completion of a character's animation, or with null an "end" mark.
    /// True when the dance is over.
    [[nodiscard]] bool signal(const CharAni* completed);

    void showEnding();

private:
    void playNext();

    std::span<const std::shared_ptr<CharAni>> _chars;
    std::vector<std::string> _waiting;
    int _signals = 0;
    bool _ending = false;
};

} // namespace ivel
