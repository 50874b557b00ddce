#pragma once

#include "game/objects/ani/PostAni.h"

namespace ivel {

class Game;

/// The hub's post box. It shows while queens wait to be announced, and each touch announces the oldest.
class EventPost : public PostAni
{
public:
    explicit EventPost(Game& game) : _game(game) {}

    /// Takes touches until the visit ends. `destroy` hides it.
    void start(Scope& visit);

private:
    void showEvtBtn();
    void announce();

    Game& _game;
};

} // namespace ivel
