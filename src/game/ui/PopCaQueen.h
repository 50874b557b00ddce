#pragma once

#include "game/objects/BoardData.h"
#include "game/ui/Popup.h"

namespace ivel {

class Game;

/// Announces the cartoon queen.
// UNFINISHED
class PopCaQueen : public Popup
{
public:
    explicit PopCaQueen(Game& /*game*/) {}

    void init(const BoardDataPtr& /*queen*/) {}
};

} // namespace ivel
