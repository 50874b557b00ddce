#pragma once

#include "game/objects/ani/CharHosts.h"
#include "game/screens/Screen.h"

namespace ivel {

/// The dance stage.
// UNFINISHED
class InStage : public Screen, public CharStage
{
public:
    explicit InStage(Game& game) : Screen(game, {"stage"}) {}

    void danceFinished() override {}

private:
    void build() override {}
    void enter() override {}
    void leave() override {}
};

} // namespace ivel
