#pragma once

#include "engine/display/Sprite.h"

namespace ivel {

class Game;

/// The level button, into which the stars fly.
// UNFINISHED
class StarBtn : public Sprite
{
public:
    explicit StarBtn(Game& /*game*/) {}

    void init() {}
    void destroy() {}
};

} // namespace ivel
