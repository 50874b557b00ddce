#pragma once

#include "game/objects/ani/CharHosts.h"
#include "game/screens/Screen.h"

namespace ivel {

/// The cartoon maker.
// UNFINISHED
class InCartoon : public Screen, public CharCartoon
{
public:
    explicit InCartoon(Game& game) : Screen(game, {"cartoon"}) {}

    void unsetCartoon(int /*panel*/) {}
    void resetCartoon() {}
    void updateCharPos() override {}

private:
    void build() override {}
    void enter() override {}
    void leave() override {}
};

} // namespace ivel
