#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace ivel {

struct GameRow;

/// One banner of the new-games popup. It keeps its room in the column whether or not its picture arrives, and a tap on
/// the picture opens the game's store page.
class NewGameObj : public Sprite
{
public:
    static constexpr Point SIZE{506, 252};

    /// `index` is the row's place in the whole list; the first row is marked as new.
    NewGameObj(std::size_t index, const GameRow& row);

    void linkMarket() const;

private:
    std::string _appId;
};

} // namespace ivel
