#pragma once

#include "game/ui/Popup.h"

namespace ivel {

class Game;

/// Presents the maker's other games.
// UNFINISHED
class PopNewGame : public Popup
{
public:
    explicit PopNewGame(Game& /*game*/) {}

    void init() {}
};

} // namespace ivel
