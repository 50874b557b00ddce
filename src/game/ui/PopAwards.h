#pragma once

#include "game/ui/Popup.h"

namespace ivel {

class Game;

/// The maker's games, with the player's level in each.
// UNFINISHED
class PopAwards : public Popup
{
public:
    explicit PopAwards(Game& /*game*/) {}

    void init() {}
};

} // namespace ivel
