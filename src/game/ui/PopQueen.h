#pragma once

#include "game/objects/BoardData.h"
#include "game/ui/Popup.h"

namespace ivel {

class Game;

/// Announces the fashion queen.
// UNFINISHED
class PopQueen : public Popup
{
public:
    explicit PopQueen(Game& /*game*/) {}

    void init(const BoardDataPtr& /*queen*/) {}
};

} // namespace ivel
