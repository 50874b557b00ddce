#pragma once

#include "game/ui/Popup.h"

namespace ivel {

class Game;

/// Asks for a vote between two random entries.
// UNFINISHED
class PopRandVote : public Popup
{
public:
    explicit PopRandVote(Game& /*game*/) {}

    void init() {}
};

} // namespace ivel
