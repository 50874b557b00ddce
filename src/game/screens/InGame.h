#pragma once

#include "game/objects/ani/CharHosts.h"
#include "game/screens/Screen.h"

namespace ivel {

/// The dress-up hub.
// UNFINISHED
class InGame : public Screen, public CharHub
{
public:
    explicit InGame(Game& game) : Screen(game, {"game"}) {}

    void actLevelup() {}

    int nowHairColor() const override { return 0; }
    int nowEyesColor() const override { return 0; }
    int nowLipsColor() const override { return 0; }
    void selectionChanged() override {}

private:
    void build() override {}
    void enter() override {}
    void leave() override {}
};

} // namespace ivel
