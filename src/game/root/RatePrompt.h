#pragma once

#include "engine/Scope.h"

namespace ivel {

/// Asks the player on Android, now and then, to rate the game, until they have once agreed.
class RatePrompt
{
public:
    void perhapsAsk();

private:
    Scope _asking;
};

} // namespace ivel
