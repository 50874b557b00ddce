#pragma once

#include "game/screens/Screen.h"

namespace ivel {

/// The profile screen: the nickname and the number of dolls.
// UNFINISHED
class InSetup : public Screen
{
public:
    explicit InSetup(Game& game) : Screen(game, {"setup"}) {}

private:
    void build() override {}
    void enter() override {}
    void leave() override {}
};

} // namespace ivel
