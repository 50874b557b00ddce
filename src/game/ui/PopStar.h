#pragma once

#include "game/ui/Popup.h"
#include "game/ui/PopupArguments.h"

namespace ivel {

class Game;

/// The level popup.
// UNFINISHED
class PopStar : public Popup
{
public:
    explicit PopStar(Game& /*game*/) {}

    void init(StarOccasion /*occasion*/) {}
};

} // namespace ivel
