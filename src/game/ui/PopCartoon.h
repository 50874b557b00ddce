#pragma once

#include "game/ui/Popup.h"
#include "game/ui/PopupArguments.h"

namespace ivel {

class Game;

/// The strip viewer.
// UNFINISHED
class PopCartoon : public Popup
{
public:
    explicit PopCartoon(Game& /*game*/) {}

    void init(CartoonShowing /*showing*/) {}
    void hide(bool /*animated*/ = true) {}
};

} // namespace ivel
