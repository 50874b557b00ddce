#pragma once

namespace ivel {

class Game;

/// What greets the player on arriving at the hub: once in a run the maker's games, the notices and the banner, and
/// every time a tip. The popups all open at once, and Game's drawing order decides in which the player meets them.
class EntryFlow
{
public:
    explicit EntryFlow(Game& game) : _game(game) {}

    /// The first half of an arrival. The star button is not shown yet.
    void openPopups();
    /// The second half.
    void startAds();

private:
    void showNotices();
    void showTip();

    Game& _game;
    bool _firstPopFlag = true;
    /// Whether the hub has introduced itself.
    bool _tipFlag = false;
};

} // namespace ivel
